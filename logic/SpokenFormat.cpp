/*
 * Fills numbered placeholders in spoken patterns. The public functions differ in where the pattern
 * comes from, as given, translated or chosen by count, and all end in Fill.
 */
#include "logic/SpokenFormat.h"

#include <span>
#include <vector>

namespace figuron {

namespace {

// Works in one pass and never rescans inserted text, so a "%1" inside an argument stays literal.
// With the values "a" and "b", "%2-%1" gives "b-a", "%%1" gives "%1", and "%3" stays "%3".
std::string Fill(std::string_view pattern, std::span<const std::string_view> values) {
  std::string text;
  text.reserve(pattern.size() + 16 * values.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // The '\0' stands in for the character after the last one, so a trailing "%" is copied as it
    // is.
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (c == '%' && next == '%') {
      text += '%';
      ++i;
    } else if (c == '%' && next >= '1' && next <= '9' &&
               static_cast<std::size_t>(next - '1') < values.size()) {
      text += values[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

std::string FormatSpoken(std::string_view pattern, std::initializer_list<std::string_view> args) {
  return Fill(pattern, args);
}

std::string FormatSpoken(const TText& pattern, std::initializer_list<std::string_view> args) {
  return Fill(Translate(pattern), args);
}

std::string CountedSpoken(const spoken::CountedText& text, long long count,
                          std::initializer_list<std::string_view> more) {
  const std::string pattern = TranslateCount(text, count);
  const std::string number = std::to_string(count);
  // The list holds views, so `number` must stay a named local that outlives the Fill call. Being
  // first makes it %1 and shifts the further arguments to %2 onwards.
  std::vector<std::string_view> values{number};
  values.insert(values.end(), more.begin(), more.end());
  return Fill(pattern, values);
}

}  // namespace figuron
