#ifndef TOOLS_JURY_KIT_USER_LANGUAGE_H_
#define TOOLS_JURY_KIT_USER_LANGUAGE_H_

#include "framework/message.h"

// The language of the user's locale, found as command-line tools find it:
// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// Russian for a Russian locale, English for any other or for none.
Language UserLanguage();

// A text of the tools in both languages, UTF-8; the catalogue holds them
// all (tools/jury_kit/tool_texts.h).
struct ToolText {
  const char* russian;
  const char* english;
};

// The text in the language.
inline const char* Say(Language language, const ToolText& text) {
  return language == LanguageEnglish ? text.english : text.russian;
}

// The text in the user's language.
inline const char* Say(const ToolText& text) { return Say(UserLanguage(), text); }

#endif  // TOOLS_JURY_KIT_USER_LANGUAGE_H_
