/*
 * Gives a fixed text in the user's language, with the Russian text itself as the key. A caller
 * hands InUserLanguage its Russian string and gets back either that same pointer or the English
 * one from a constant table. The table is searched from the top by comparing whole strings, and
 * nothing changes it while the program runs. A text with no row comes back in Russian, so a
 * missing or mistyped row shows as untranslated output and not as an error.
 */
#include "tools/jury_kit/tool_texts.h"

#include <cstring>

#include "tools/jury_kit/user_language.h"

namespace {

// One row, filled by position: the Russian first, the English second. Both members have one type,
// so a row with the two swapped still compiles; its key would then be the English, and a lookup by
// the Russian would pass it by. Plain pointers are enough because the rows are built from string
// literals, which live as long as the program.
struct Translation {
  // The key, matched byte for byte, with its line ends, dashes and blanks. A letter changed in the
  // caller's string needs the same change here. How a literal is split over source lines does not
  // matter, since adjacent literals are joined before the comparison. Two rows with the same
  // Russian would compile, and the upper one would answer for both.
  const char* russian;
  // What replaces the key for an English user. Its line breaks are its own and need not fall where
  // the Russian has them: the purpose that describes run and stress takes ten lines in Russian and
  // eleven in English. Option names, file endings and the words in braces are spelled as in the
  // Russian, because the user types them as they stand.
  const char* english;
};

// The tools' fixed texts, their usage and the help of their options, with
// their English.
constexpr Translation kTranslations[] = {
    // diepath-gen
    {"ВХОДНОЙ_ФАЙЛ ФАЙЛ_ОТВЕТА | --count N КАТАЛОГ", "INPUT ANSWER | --count N FOLDER"},
    {"Случайный тест и его ответ — наименьшая длина по всей доске a1..z9.\n"
     "С --count — набор 01.in, 01.ans, … в КАТАЛОГЕ: углы доски, совпадающие\n"
     "начало и конец, выгодные петли, путь в 999 клеток, грани на краях\n"
     "-32768..32767, длины у краёв этих пределов и на самих краях.",
     "A random test and its answer, the least length over the whole board a1..z9.\n"
     "With --count, a set 01.in, 01.ans, ... in FOLDER: the board's corners, the\n"
     "start equal to the end, loops worth taking, a path of 999 cells, faces at\n"
     "the edges of -32768..32767, lengths near the edges of that range and on them."},
    {"зерно случайных чисел (по умолчанию 1)", "seed of the random numbers (default 1)"},
    {"набор из N тестов в КАТАЛОГЕ", "a set of N tests in FOLDER"},
    {"тест номер K набора с этим зерном, в ВХОДНОЙ_ФАЙЛ и ФАЙЛ_ОТВЕТА",
     "test number K of the set of this seed, into INPUT and ANSWER"},
    {"начало и конец среди первых N букв (по умолчанию 26)",
     "the start and the end among the first N letters (default 26)"},
    {"начало и конец среди первых M цифр (по умолчанию 9)",
     "the start and the end among the first M digits (default 9)"},
    {"наименьшее число на грани (по умолчанию 1)", "the least number on a face (default 1)"},
    {"наибольшее число на грани (по умолчанию 100)",
     "the greatest number on a face (default 100)"},
    // diepath-validate
    {"[ВХОДНОЙ_ФАЙЛ]", "[INPUT]"},
    {"Проверяет входной файл теста: ровно тот вид, что пишет diepath-gen (\"a1 c3\",\n"
     "LF, шесть чисел через пробел, LF), числа в -32768..32767 и наименьшая\n"
     "длина в -32768..32767. Без файла читает стандартный ввод. Код выхода 42 —\n"
     "тест годен, 43 — нет (где и почему — в стандартный поток ошибок).",
     "Checks a test's input file: exactly the form diepath-gen writes (\"a1 c3\",\n"
     "LF, six numbers one blank apart, LF), numbers in -32768..32767 and a least\n"
     "length in -32768..32767. Without a file it reads standard input. Exit status\n"
     "42: the test is valid, 43: it is not (where and why on standard error)."},
    // diepath-solve
    {"ВХОДНОЙ_ФАЙЛ...", "INPUT..."},
    {"Наименьшая длина пути теста по всей доске a1..z9 и один путь этой длины,\n"
     "в том виде, в каком их выводит участник. Без --solutions — один тест,\n"
     "на стандартный вывод.",
     "A test's least path length over the whole board a1..z9 and one path of that\n"
     "length, as a contestant prints them. Without --solutions, one test, to\n"
     "standard output."},
    {"для каждого X.in записать путь в X.out рядом с ним",
     "for each X.in, write the path into X.out beside it"},
    // diepath-explain
    {"ВХОДНОЙ_ФАЙЛ ВЫХОД_УЧАСТНИКА ОТВЕТ_ЖЮРИ", "INPUT OUTPUT ANSWER"},
    {"Вердикт самой проверки на этих файлах и почему он такой. Код выхода —\n"
     "код проверки.",
     "The checker's own verdict on these files, and why. The exit status is the\n"
     "checker's."},
    {"ориентация кубика и засчитанная грань в каждой клетке",
     "the die's orientation and the scored face at every cell"},
    {"записать в FILE рисунок доски с путём (SVG)",
     "write a picture of the board with the path into FILE (SVG)"},
    // diepath-judge
    {"run|stress ... -- РЕШЕНИЕ [АРГУМЕНТ...]", "run|stress ... -- SOLUTION [ARGUMENT...]"},
    {"-- РЕШЕНИЕ [АРГУМЕНТ...]", "-- SOLUTION [ARGUMENT...]"},
    {"Решение, запущенное как в проверяющей системе: в своём пустом каталоге, со\n"
     "стандартным вводом из теста, в пределах времени, памяти и вывода; вывод\n"
     "судит сама проверка.\n"
     "  run     — каждый тест каталога --tests по порядку имён: каждый ИМЯ.in, рядом\n"
     "            с которым есть ответ ИМЯ.ans; вход и ответ сперва проверяются, как\n"
     "            проверяет validate и точный решатель; код выхода 0, если все\n"
     "            приняты, 1, если нет, 3, если неверен тест жюри\n"
     "  stress  — случайные тесты, как их пишет gen или свой генератор (--gen), до\n"
     "            первого непринятого: он уменьшается и записывается в каталог; код\n"
     "            выхода 1, если найден, 3, если неверен тест жюри",
     "A solution run as a judging system runs it: in an empty folder of its own,\n"
     "with the test on standard input, within limits of time, memory and output;\n"
     "the checker itself judges the output.\n"
     "  run     - every test of the --tests folder in name order: each NAME.in\n"
     "            with an answer NAME.ans beside it; the input and the answer are\n"
     "            checked first, as validate and the exact solver check them; exit\n"
     "            status 0 if all are accepted, 1 if not, 3 if a jury's test is wrong\n"
     "  stress  - random tests, as gen or a generator of your own (--gen) writes\n"
     "            them, up to the first one not accepted, which is shrunk and\n"
     "            written to a folder; exit status 1 if one is found, 3 if a jury's\n"
     "            test is wrong"},
    {"каталог тестов: каждый ИМЯ.in с ответом ИМЯ.ans",
     "folder of tests: each NAME.in with its answer NAME.ans"},
    {"время по часам на тест, мс (по умолчанию 2×ЦП + 1000)",
     "wall-clock time per test, ms (default 2 x CPU + 1000)"},
    {"стандартный вывод, МиБ (по умолчанию 64)", "standard output, MiB (default 64)"},
    {"сколько решений запускать сразу (по умолчанию 1)",
     "how many solutions run at once (default 1)"},
    {"сколько случайных тестов (по умолчанию 200)", "how many random tests (default 200)"},
    {"зерно, как у gen (по умолчанию 1)", "seed, as gen's (default 1)"},
    {"как у gen: начало и конец среди первых N букв",
     "as gen's: the start and the end among the first N letters"},
    {"как у gen: начало и конец среди первых M цифр",
     "as gen's: the start and the end among the first M digits"},
    {"как у gen: наименьшее число на грани", "as gen's: the least number on a face"},
    {"как у gen: наибольшее число на грани", "as gen's: the greatest number on a face"},
    {"куда записать непринятый тест (по умолчанию stress-S-N)",
     "where to write the test not accepted (default stress-S-N)"},
    {"только один вид набора gen, или single",
     "one kind of gen's set only, or single"},
    {"свой генератор: зерно — последний аргумент",
     "your generator: the seed its last argument"},
    {"с --gen: эталон, его первое число — ответ",
     "with --gen: the model; its first number answers"},
    {"сколько меньших тестов пробовать (по умолчанию 300)",
     "how many smaller tests to try (default 300)"},
    {"записать непринятый тест, как он выпал", "write the test not accepted as it was drawn"},
    {"меньший тест должен не проходить по той же причине",
     "a smaller test must fail for the same reason"},
    // diepath-judge submissions
    {"--tests КАТАЛОГ РЕШЕНИЯ", "--tests FOLDER SUBMISSIONS"},
    {"Каждое решение каталога РЕШЕНИЯ, разложенное по вердиктам (accepted/,\n"
     "wrong_answer/, time_limit_exceeded/, run_time_error/), на каждом тесте\n"
     "каждого набора --tests, как run: исходники .c, .cc, .cpp, .cxx и .py\n"
     "собираются во временном каталоге, командой из слов, без оболочки ({source}\n"
     "— копия исходника, {program} — что собрать, {submissions} — каталог\n"
     "РЕШЕНИЯ). Таблица: вердикт и мс ЦП в каждой клетке, первый непринятый тест\n"
     "каждого решения; тесты, на которых не падает ни одно неверное, решения,\n"
     "которые ловит один тест, и запас предела времени по правилам problemtools\n"
     "(legacy) и формата 2025-09. Код выхода 0, если каждый исход согласен с\n"
     "каталогом решения, 1, если нет, 3, если неверен тест жюри",
     "Every submission of the SUBMISSIONS folder, laid out by verdict (accepted/,\n"
     "wrong_answer/, time_limit_exceeded/, run_time_error/), on every test of each\n"
     "--tests set, as run judges one: sources .c, .cc, .cpp, .cxx and .py are\n"
     "built in a scratch folder by a command of words, no shell ({source} is the\n"
     "source's copy, {program} what to build, {submissions} the SUBMISSIONS\n"
     "folder). The table: the verdict and CPU ms in each cell, the first test each\n"
     "submission fails; the tests that fail no wrong one, the submissions one test\n"
     "alone catches, and the time limit's margins by problemtools' legacy rules and\n"
     "the 2025-09 format's. Exit status 0 if every outcome agrees with its\n"
     "submission's folder, 1 if not, 3 if a test of the jury is wrong"},
    {"набор тестов ИМЯ.in с ответами ИМЯ.ans; можно несколько раз",
     "a set of tests NAME.in with answers NAME.ans; may be given many times"},
    {"сборка .c (по умолчанию gcc -O2 -std=gnu11 -I{submissions} -o {program} {source} -lm)",
     "builds .c (default gcc -O2 -std=gnu11 -I{submissions} -o {program} {source} -lm)"},
    {"сборка .cc, .cpp, .cxx (по умолчанию g++ -O2 -std=gnu++17 -I{submissions} -o {program} {source})",
     "builds .cc, .cpp, .cxx (default g++ -O2 -std=gnu++17 -I{submissions} -o {program} {source})"},
    {"запуск .py (по умолчанию python3 {source})", "runs .py (default python3 {source})"},
    {"запуск исходников .EXT командой CMD; можно несколько раз",
     "runs sources .EXT by the command CMD; may be given many times"},
    {"неверное решение не проходит хотя бы K тестов набора (по умолчанию 1)",
     "a wrong submission fails at least K tests of each set (default 1)"},
    {"решение не из accepted/ идёт на наборе, только пока не поймано",
     "a submission outside accepted/ runs on a set only until it is caught"},
    // every tool
    {"эта справка", "this help"},
    {"номер выпуска", "the release number"},
};

}  // namespace

// The result is not the caller's to free. The English lies in static storage, while the Russian
// fallback is the caller's own pointer and lives as long as what was passed in. For an English
// user "эта справка" goes past the rows above it, matches the last row but one and gives "this
// help"; the same words with a blank added at the end match no row and come back unchanged.
const char* InUserLanguage(const char* russian) {
  // The null test comes first because strcmp below must not get a null pointer; a null text goes
  // back as null, without asking for the language. A language other than LanguageEnglish gets the
  // Russian with no search.
  if (russian == nullptr || UserLanguage() != LanguageEnglish) return russian;
  // The first equal row ends the search. strcmp gives 0 for whole strings that are equal, so a
  // common beginning is not a match: the rows for the least and the greatest number on a face both
  // start with "как у gen: наи" and still stay apart. The cost grows with the number of rows,
  // since they are tried one by one.
  for (const Translation& translation : kTranslations)
    if (std::strcmp(translation.russian, russian) == 0) return translation.english;
  // No row has this text. The Russian is still something the user can be shown, where a null
  // pointer would have to be checked for at each call.
  return russian;
}
