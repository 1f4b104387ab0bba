#ifndef TOOLS_JURY_KIT_USER_LANGUAGE_H_
#define TOOLS_JURY_KIT_USER_LANGUAGE_H_

#include "framework/message.h"

// The language of the user's locale, found as command-line tools find it:
// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// Russian for a Russian locale, English for any other or for none.
Language UserLanguage();

// The text in the language: a tool's message written once in each.
inline const char* Say(Language language, const char* russian, const char* english) {
  return language == LanguageEnglish ? english : russian;
}

#endif  // TOOLS_JURY_KIT_USER_LANGUAGE_H_
