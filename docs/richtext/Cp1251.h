#pragma once

// The Russian Windows code page 1251, which the help pages are written in.

#include <optional>

// The Unicode character of a code page 1251 byte. Bytes below 0x80 are ASCII; 0x98, the one byte
// the code page leaves undefined, gives U+FFFD.
char16_t Cp1251ToUnicode(unsigned char byte);

// The code page 1251 byte of a Unicode character; none for a character the code page lacks.
std::optional<unsigned char> UnicodeToCp1251(char16_t character);
