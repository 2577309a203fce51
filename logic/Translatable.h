#pragma once

#include <string>

// A text a person sees or hears, as the core keeps it: written in Russian, the language of the
// trainer's sources, with the context a translation is looked up in. lupdate finds each one by
// its macro's name (translations/CMakeLists.txt says so). The core writes its texts through the
// translation the front end installs (SetTranslation); until then, in Russian.
namespace figuron {

struct TText {
  const char* context;
  const char* source;
};

// A text that holds a count (%1): the text a translation is looked up by, in the Russian form for
// many (0, 5-20, 25-30, ...), and the Russian forms for one (1, 21, 31, ... but 11) and for few
// (2-4, 22-24, ... but 12-14). A translation gives its language's forms; the core holds Russian's.
struct TCountedText {
  TText many;
  const char* one;
  const char* few;
};

// How the core's texts read in the language the trainer speaks.
struct TTranslation {
  // A text in the language, as UTF-8.
  std::string (*text)(const TText& text) = nullptr;
  // The language's form of a counted text for `count`, its count still %1; empty where the core's
  // Russian forms serve (in Russian itself).
  std::string (*counted)(const TText& many, long long count) = nullptr;
};

// Installs the translation the core writes its texts through; the default one is Russian.
void SetTranslation(const TTranslation& translation);

// A text of the core in the language the trainer speaks.
std::string Translate(const TText& text);

// Which of the three Russian forms a count takes; negative counts take their magnitude's.
enum class CountForm { kOne, kFew, kMany };
CountForm RussianCountForm(long long count);

// The form of a counted text for `count` in the language the trainer speaks, its count still %1.
std::string TranslateCount(const TCountedText& text, long long count);

}  // namespace figuron

#define FIGURON_TRANSLATE_NOOP(context, source) (::figuron::TText{context, source})
// A counted text: lupdate reads FIGURON_TRANSLATE_N_NOOP as a text with plural forms (the Russian
// form for many), and the Russian forms for one and few stand beside it.
#define FIGURON_TRANSLATE_N_NOOP(context, many) (::figuron::TText{context, many})
#define FIGURON_RUSSIAN_FORMS(one, few) one, few
