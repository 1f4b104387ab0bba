#ifndef FRAMEWORK_INTEGER_SYNTAX_H_
#define FRAMEWORK_INTEGER_SYNTAX_H_

#include <cstdint>

#include "framework/text.h"

// A whole token as a signed 32-bit integer: an optional sign, then decimal
// digits, or "$" and hexadecimal digits taken as 32 bits in two's complement
// (a "-" negates them modulo 2^32). False when the token is anything else.
bool ParseLongint(TextView token, int32_t* value);

#endif  // FRAMEWORK_INTEGER_SYNTAX_H_
