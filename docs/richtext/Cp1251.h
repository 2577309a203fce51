#pragma once

// The Russian Windows code page 1251, which the help pages are written in.

// The Unicode character of a code page 1251 byte. Bytes below 0x80 are ASCII; 0x98, the one byte
// the code page leaves undefined, gives U+FFFD.
char16_t Cp1251ToUnicode(unsigned char byte);
