#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "logic/SpokenTexts.h"

namespace figuron {

// `pattern` with %1..%9 replaced by the arguments in order (%1 the first); "%%" gives "%". A
// placeholder without its argument stays as it is, so a missing word is heard, not hidden.
std::string FormatSpoken(std::string_view pattern, std::initializer_list<std::string_view> args);

// Which of the three Russian forms a count takes (see spoken::CountedText); negative counts
// take the form of their magnitude.
enum class CountForm { kOne, kFew, kMany };
CountForm RussianCountForm(long long count);

// The form of `text` for `count`, with %1 the count and %2.. the further arguments.
std::string CountedSpoken(const spoken::CountedText& text, long long count,
                          std::initializer_list<std::string_view> more = {});

}  // namespace figuron
