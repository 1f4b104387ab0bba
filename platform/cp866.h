#ifndef PLATFORM_CP866_H_
#define PLATFORM_CP866_H_

#include <cstddef>

// Code page 866 and Unicode, for consoles and names that speak UTF-16 and
// for messages in UTF-8. Our own table, so no best-fit guess ever turns a
// character the code page lacks into a different one.
namespace platform {

// The character a byte shows, one UTF-16 unit; ASCII stays itself.
wchar_t WideFromCp866(char byte);

// Writes the character a byte shows as UTF-8 into out (room for 3 bytes);
// returns the bytes written, 1 to 3.
size_t Utf8FromCp866(char byte, char* out);

// Writes one byte per character of text into out (room for length bytes);
// a character the code page lacks, a surrogate pair included, becomes '?'.
// Returns the bytes written.
size_t Cp866FromWide(const wchar_t* text, size_t length, char* out);

}  // namespace platform

#endif  // PLATFORM_CP866_H_
