#ifndef TOOLS_JURY_KIT_TOOL_TEXTS_H_
#define TOOLS_JURY_KIT_TOOL_TEXTS_H_

#include "tools/jury_kit/user_language.h"

// A fixed text of the tools (a usage, a purpose, an option's help), given
// in Russian, in the user's language: its English where the user's locale
// is not Russian. A text with no English stays as it is.
const char* InUserLanguage(const char* russian);

// One of two texts of a message built in place, by the user's language.
inline const char* Say(const char* russian, const char* english) {
  return Say(UserLanguage(), russian, english);
}

#endif  // TOOLS_JURY_KIT_TOOL_TEXTS_H_
