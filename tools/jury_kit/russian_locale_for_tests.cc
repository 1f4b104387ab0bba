// The tool tests hold the tools to their Russian texts, so these tests and
// every tool they start run in a Russian locale; a test of another locale
// sets its own. Set before main, ahead of every test.
#include <cstdlib>

namespace {

[[maybe_unused]] const int kRussianLocale = setenv("LC_ALL", "ru_RU.UTF-8", 1);

}  // namespace
