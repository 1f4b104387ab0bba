#ifndef TEST_SUPPORT_CP866_H_
#define TEST_SUPPORT_CP866_H_

#include <cstdint>
#include <string>

// Code page 866 bytes of a UTF-8 text, for expectations. Independent of the
// checker's compile-time encoder, so tests catch a fault in it.
std::string Cp866(const std::string& utf8);

// The Cyrillic letter a code page 866 byte stands for, as a code point; 0
// for any other byte.
uint32_t Cp866Letter(unsigned char byte);

#endif  // TEST_SUPPORT_CP866_H_
