/*
 * Holds the one installed translation and writes texts through it, falling back to the built-in
 * Russian.
 */
#include "logic/Translatable.h"

namespace figuron {

namespace {

TTranslation& Installed() {
  static TTranslation translation;
  return translation;
}

}  // namespace

// Replaces both functions at once, so a default TTranslation brings Russian back.
void SetTranslation(const TTranslation& translation) { Installed() = translation; }

std::string Translate(const TText& text) {
  return Installed().text ? Installed().text(text) : std::string(text.source);
}

CountForm RussianCountForm(long long count) {
  // Remainders of a negative count would be negative and match neither test below, making -1
  // kMany.
  const long long n = count < 0 ? -count : count;
  const long long last = n % 10;
  const long long last_two = n % 100;
  if (last == 1 && last_two != 11) return CountForm::kOne;
  // 22 is few, but 12 and 112 are many.
  if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) return CountForm::kFew;
  return CountForm::kMany;
}

std::string TranslateCount(const TCountedText& text, long long count) {
  if (Installed().counted) {
    std::string own = Installed().counted(text.many, count);
    // An empty result falls through to the Russian forms.
    if (!own.empty()) return own;
  }
  switch (RussianCountForm(count)) {
    case CountForm::kOne:
      return text.one;
    case CountForm::kFew:
      return text.few;
    case CountForm::kMany:
      break;
  }
  return text.many.source;
}

}  // namespace figuron
