/*
 * Turns the first non-empty locale variable into a language; later ones are not consulted, and
 * none means English.
 */
#include "tools/jury_kit/user_language.h"

#include <cstdlib>
#include <initializer_list>

Language UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale != nullptr && locale[0] != '\0')
      return LanguageOfLocale(locale, LanguageEnglish);
  }
  return LanguageEnglish;
}
