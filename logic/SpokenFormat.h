#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "logic/SpokenTexts.h"

namespace figuron {

// `pattern` with %1..%9 replaced by the arguments in order (%1 the first); "%%" gives "%". A
// placeholder without its argument stays as it is, so a missing word is heard, not hidden.
std::string FormatSpoken(std::string_view pattern, std::initializer_list<std::string_view> args);
// The same with a text of the table, in the language the trainer speaks.
std::string FormatSpoken(const TText& pattern, std::initializer_list<std::string_view> args);

// The form of `text` for `count` in the language the trainer speaks (RussianCountForm chooses
// among the Russian ones), with %1 the count and %2.. the further arguments.
std::string CountedSpoken(const spoken::CountedText& text, long long count,
                          std::initializer_list<std::string_view> more = {});

}  // namespace figuron
