/*
 * Checks LanguageOfLocale against a table of locale names, both those that must select a language
 * and those that must fall through.
 */
#include "framework/message.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageOfLocaleTest, TheFormsAUserWritesEachNameTheirLanguage) {
  // Equal to neither language, so a row expecting it proves the fallback was returned; with a real
  // language as fallback, a wrong match could pass unnoticed.
  constexpr Language kNone = static_cast<Language>(7);
  struct LocaleCase {
    const char* locale;
    Language language;
  } const cases[] = {
      {"en", LanguageEnglish},          {"EN", LanguageEnglish},
      {"en_US", LanguageEnglish},       {"en-GB", LanguageEnglish},
      {"en_US.UTF-8", LanguageEnglish}, {"en.utf8", LanguageEnglish},
      {"English", LanguageEnglish},     {"ru", LanguageRussian},
      {"ru_RU.UTF-8", LanguageRussian}, {"ru-RU", LanguageRussian},
      {"ru_RU.CP866", LanguageRussian}, {"ru@petr", LanguageRussian},
      {"RUSSIAN", LanguageRussian},
      // Other languages, and words that only begin like one.
      {"de_DE.UTF-8", kNone},           {"C", kNone},
      {"C.UTF-8", kNone},               {"POSIX", kNone},
      {"eng", kNone},                   {"russ", kNone},
      {"englishman", kNone},            {"e", kNone},
      {"", kNone},                      {nullptr, kNone},
  };
  for (const LocaleCase& c : cases) {
    // A null locale cannot be streamed as a C string, so the failure text puts a word in its
    // place.
    EXPECT_EQ(LanguageOfLocale(c.locale, kNone), c.language)
        << (c.locale == nullptr ? "(none)" : c.locale);
  }
}

}  // namespace
