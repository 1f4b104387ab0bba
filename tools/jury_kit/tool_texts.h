/*
 * Holds the wording of the tools' output as constant pairs, picked by constant and not by the
 * Russian string. Many are fragments to be joined around a name or a number, so the blanks,
 * colons, brackets and line ends at their edges are part of the text. Where the word order of the
 * languages differs, a word may sit in one fragment in Russian and in the next in English, or one
 * side may be empty. Such fragments have to be changed together. The constants are inline, so the
 * sources that include the header share one definition of each.
 */
#ifndef TOOLS_JURY_KIT_TOOL_TEXTS_H_
#define TOOLS_JURY_KIT_TOOL_TEXTS_H_

#include "tools/jury_kit/user_language.h"

// Every text the jury tools show, each once, its Russian beside its
// English: usages, purposes, the help of options, and the parts messages
// are built from. Say() gives the one in the user's language.
namespace texts {

// diepath-gen
inline constexpr ToolText kALinkReplacedByThe = {
    ": ссылка заменена файлом набора, то, на что она вела, не тронуто",
    ": a link replaced by the set's own file; what it led to is left as it was"};
// The colon at the front expects a name right before it: "01.in: an earlier file with other bytes
// replaced".
inline constexpr ToolText kAnEarlierFileWithOther = {
    ": прежний файл с другим содержимым заменён",
    ": an earlier file with other bytes replaced"};
// Ends in an open bracket, so more text and the closing bracket have to follow; alone it is not a
// whole message.
inline constexpr ToolText kCouldNotRemoveATest = {
    ": не удалось удалить тест прежнего набора (",
    ": could not remove a test of the earlier set ("};
inline constexpr ToolText kATestOfTheEarlier = {
    ": тест прежнего набора удалён",
    ": a test of the earlier set removed"};
// The blank at the end keeps the word off the number after it, as in "test 7". kTestHeading is the
// same word without the blank.
inline constexpr ToolText kTestNumbered = {"тест ", "test "};
// A readable length is one the checker can read: by the texts below, a least length outside the
// limits is read neither in an answer nor in an output. kNoDrawGaveAReadable says the same and
// adds advice on the face options.
inline constexpr ToolText kNoAttemptGaveAReadable = {
    ": ни одна попытка не дала читаемой длины",
    ": no attempt gave a readable length"};
inline constexpr ToolText kCouldNotMakeTheFolder = {
    ": не удалось создать каталог",
    ": could not make the folder"};
// The length is the sum of the faces scored in the cells, so two cells set a floor under it. With
// no face below 16384 any path scores at least 32768, already past 32767; with 16383 two cells can
// still give 32766.
inline constexpr ToolText kAPathHasAtLeast = {
    ": в пути не меньше двух клеток, и любой путь длиннее ",
    ": a path has at least two cells, so every path is longer than "};
// The advice for faces that are too great, after the bound from kAPathHasAtLeast. Faces that are
// too low need the opposite advice, kTakeAtLeast.
inline constexpr ToolText kTakeAtMost = {"; возьмите не больше ", "; take at most "};
// The mirror case, with negative faces. If no face is above -33, a path of 998 cells scores at
// most -32934, so the least length lies below -32768; with -32 the same path can score -31936,
// which is inside.
inline constexpr ToolText kAPathOf998Cells = {
    ": путь из 998 клеток есть всегда, и наименьшая длина меньше ",
    ": a path of 998 cells always exists, so the least length is below "};
inline constexpr ToolText kTakeAtLeast = {"; возьмите не меньше ", "; take at least "};
// Takes the number of tries after it and kAttemptsTheLeastLengthNever after that: "in 100 attempts
// the least length never fell in ", and then the range.
inline constexpr ToolText kInAttempts = {"за ", "in "};
inline constexpr ToolText kAttemptsTheLeastLengthNever = {
    " попыток наименьшая длина ни разу не попала в ",
    " attempts the least length never fell in "};
// The option names are part of the text in both languages, so renaming an option means editing
// both sides here.
inline constexpr ToolText kNarrowTheFacesRangeMin = {
    ": сузьте пределы граней --min-face и --max-face",
    ": narrow the faces' range, --min-face and --max-face"};
inline constexpr ToolText kSetTestDoesNotGo = {
    "--set-test не сочетается с --count",
    "--set-test does not go with --count"};
// Stands between two option names, with a blank on each side. With the next text it makes
// "--max-face does not go with --count: a set chooses its own cells and faces".
inline constexpr ToolText kDoesNotGoWith = {" не сочетается с ", " does not go with "};
inline constexpr ToolText kASetChoosesItsOwn = {
    ": набор сам выбирает клетки и грани",
    ": a set chooses its own cells and faces"};
// The argument names are spelled as in kGenArguments, so the user can find them in the usage line;
// a change to one belongs in the other.
inline constexpr ToolText kTwoArgumentsAreNeededINPUT = {
    "нужны два аргумента: ВХОДНОЙ_ФАЙЛ ФАЙЛ_ОТВЕТА",
    "two arguments are needed: INPUT ANSWER"};
inline constexpr ToolText kCountTakesOneArgumentThe = {
    "с --count нужен один аргумент — КАТАЛОГ",
    "--count takes one argument, the FOLDER"};
// Goes between the two values: "--min-face 5 is above --max-face 3". Equal values are not "above",
// so the wording does not fit them.
inline constexpr ToolText kIsAboveMaxFace = {" больше --max-face ", " is above --max-face "};
inline constexpr ToolText kINPUTAndANSWERAreThe = {
    "ВХОДНОЙ_ФАЙЛ и ФАЙЛ_ОТВЕТА — один и тот же файл ",
    "INPUT and ANSWER are the same file "};
// The bar separates two ways to call the tool: two files for one test, or --count with a folder
// for a set.
inline constexpr ToolText kGenArguments = {
    "ВХОДНОЙ_ФАЙЛ ФАЙЛ_ОТВЕТА | --count N КАТАЛОГ",
    "INPUT ANSWER | --count N FOLDER"};
// The line breaks are in the text itself, and the last line has none, so a line end has to come
// from whoever prints it. The Russian holds a dash and an ellipsis outside ASCII; the English
// spells the ellipsis as three dots.
inline constexpr ToolText kGenPurpose = {
    "Случайный тест и его ответ — наименьшая длина по всей доске a1..z9.\n"
    "С --count — набор 01.in, 01.ans, … в КАТАЛОГЕ: углы доски, совпадающие\n"
    "начало и конец, выгодные петли, путь в 999 клеток, грани на краях\n"
    "-32768..32767, длины у краёв этих пределов и на самих краях.",
    "A random test and its answer, the least length over the whole board a1..z9.\n"
    "With --count, a set 01.in, 01.ans, ... in FOLDER: the board's corners, the\n"
    "start equal to the end, loops worth taking, a path of 999 cells, faces at\n"
    "the edges of -32768..32767, lengths near the edges of that range and on them."};
// The default is written into the words and not taken from the code that applies it. A new default
// has to be put into both languages by hand, here and in the other help texts that name one.
inline constexpr ToolText kGenSeedHelp = {
    "зерно случайных чисел (по умолчанию 1)",
    "seed of the random numbers (default 1)"};
inline constexpr ToolText kGenCountHelp = {
    "набор из N тестов в КАТАЛОГЕ",
    "a set of N tests in FOLDER"};
// Makes one test of a set again from the seed and its number, into two named files, where --count
// fills a folder.
inline constexpr ToolText kGenSetTestHelp = {
    "тест номер K набора с этим зерном, в ВХОДНОЙ_ФАЙЛ и ФАЙЛ_ОТВЕТА",
    "test number K of the set of this seed, into INPUT and ANSWER"};
// N counts letters from a, so 3 means a to c, and the default 26 leaves the full width a to z. It
// bounds the two end cells; the path itself may use the whole board.
inline constexpr ToolText kGenLettersHelp = {
    "начало и конец среди первых N букв (по умолчанию 26)",
    "the start and the end among the first N letters (default 26)"};
// M counts digits from 1, so 4 means 1 to 4, and the default 9 leaves the board's full height.
inline constexpr ToolText kGenDigitsHelp = {
    "начало и конец среди первых M цифр (по умолчанию 9)",
    "the start and the end among the first M digits (default 9)"};
inline constexpr ToolText kGenMinFaceHelp = {
    "наименьшее число на грани (по умолчанию 1)",
    "the least number on a face (default 1)"};
inline constexpr ToolText kGenMaxFaceHelp = {
    "наибольшее число на грани (по умолчанию 100)",
    "the greatest number on a face (default 100)"};

// diepath-validate
inline constexpr ToolText kValidateArguments = {"[ВХОДНОЙ_ФАЙЛ]", "[INPUT]"};
// "a1 " and "c3" are split in the source alone: adjacent literals join, and the user sees a1 c3 in
// one piece. A printed line ends where a \n stands, not where a literal does. The statuses 42 and
// 43 are fixed words of the text and must agree with what the tool returns.
inline constexpr ToolText kValidatePurpose = {
    "Проверяет входной файл теста: ровно тот вид, что пишет diepath-gen (\"a1 "
    "c3\",\n"
    "LF, шесть чисел через пробел, LF), числа в -32768..32767 и наименьшая\n"
    "длина в -32768..32767. Без файла читает стандартный ввод. Код выхода 42 —\n"
    "тест годен, 43 — нет (где и почему — в стандартный поток ошибок).",
    "Checks a test's input file: exactly the form diepath-gen writes (\"a1 c3\",\n"
    "LF, six numbers one blank apart, LF), numbers in -32768..32767 and a least\n"
    "length in -32768..32767. Without a file it reads standard input. Exit status\n"
    "42: the test is valid, 43: it is not (where and why on standard error)."};

// diepath-solve
inline constexpr ToolText kColonThereIsNoPath = {": пути нет", ": there is no path"};
// The first of three fragments with values between them: ": the test is unusable: the least length
// 40000 is outside -32768..32767, and the checker reads it neither in an answer nor in an output".
inline constexpr ToolText kTheTestIsUnusableThe = {
    ": тест негоден: наименьшая длина ",
    ": the test is unusable: the least length "};
inline constexpr ToolText kIsOutside = {" вне пределов ", " is outside "};
inline constexpr ToolText kAndTheCheckerReadsIt = {
    ", проверка не прочтёт её ни в ответе, ни у участника",
    ", and the checker reads it neither in an answer nor in an output"};
inline constexpr ToolText kSeveralInputFilesOnlyWith = {
    "несколько входных файлов — только с --solutions",
    "several input files only with --solutions"};
// The output name is made by putting .out in place of .in, as kSolveSolutionsHelp tells the user,
// so a name with another ending gives no X to build it from.
inline constexpr ToolText kWithSolutionsAnInputFiles = {
    ": с --solutions имя входного файла кончается на .in",
    ": with --solutions an input file's name ends in .in"};
inline constexpr ToolText kSolveArguments = {"ВХОДНОЙ_ФАЙЛ...", "INPUT..."};
inline constexpr ToolText kSolvePurpose = {
    "Наименьшая длина пути теста по всей доске a1..z9 и один путь этой длины,\n"
    "в том виде, в каком их выводит участник. Без --solutions — один тест,\n"
    "на стандартный вывод.",
    "A test's least path length over the whole board a1..z9 and one path of that\n"
    "length, as a contestant prints them. Without --solutions, one test, to\n"
    "standard output."};
inline constexpr ToolText kSolveSolutionsHelp = {
    "для каждого X.in записать путь в X.out рядом с ним",
    "for each X.in, write the path into X.out beside it"};

// diepath-explain
inline constexpr ToolText kItIsOneOfThe = {
    ": это один из файлов теста, его менять нельзя",
    ": it is one of the test's files, which must not change"};
inline constexpr ToolText kCouldNotPrintTheAnalysis = {
    "не удалось вывести разбор",
    "could not print the analysis"};
// The order counts: the contestant's output stands before the jury's answer, in both languages.
inline constexpr ToolText kExplainArguments = {
    "ВХОДНОЙ_ФАЙЛ ВЫХОД_УЧАСТНИКА ОТВЕТ_ЖЮРИ",
    "INPUT OUTPUT ANSWER"};
inline constexpr ToolText kExplainPurpose = {
    "Вердикт самой проверки на этих файлах и почему он такой. Код выхода —\n"
    "код проверки.",
    "The checker's own verdict on these files, and why. The exit status is the\n"
    "checker's."};
inline constexpr ToolText kExplainTraceHelp = {
    "ориентация кубика и засчитанная грань в каждой клетке",
    "the die's orientation and the scored face at every cell"};
// FILE is written the same in both languages, unlike the positional arguments, whose names are
// translated.
inline constexpr ToolText kExplainPictureHelp = {
    "записать в FILE рисунок доски с путём (SVG)",
    "write a picture of the board with the path into FILE (SVG)"};

// diepath-judge
inline constexpr ToolText kNoScratchFolderCanBe = {
    "не удалось создать временный каталог",
    "no scratch folder can be made"};
inline constexpr ToolText kNoWorkingFolderCanBe = {
    "не удалось создать рабочий каталог",
    "no working folder can be made"};
// The Russian here is the same, byte for byte, as in kASubmissionDidNotStart, while the English
// differs. Merging the two would lose one of the English texts.
inline constexpr ToolText kTheSolutionDidNotStart = {
    "решение не запустилось: ",
    "the solution did not start: "};
inline constexpr ToolText kTestHeading = {"тест", "test"};
// The headings are padded so that the columns end at the same places in both languages: after 9,
// 17, 27 and 40 characters, with the last heading starting after 42. Count characters and not
// bytes when changing it, since a Cyrillic letter takes two bytes in UTF-8. The rows printed below
// have to keep these widths.
inline constexpr ToolText kVerdictCPUMsWallMs = {
    "  вердикт  ЦП, мс  часы, мс  память, КиБ  почему\n",
    "  verdict  CPU ms   wall ms   memory KiB  why\n"};
inline constexpr ToolText kTheJurysTestIsWrongNotRun = {
    "тест жюри неверен, решение не запущено: ",
    "the jury's test is wrong, the solution not run: "};
// Begins the summary, with the count before kTestsColon: "in all 12 tests: ".
inline constexpr ToolText kInAll = {"итого ", "in all "};
inline constexpr ToolText kTestsColon = {" тестов: ", " tests: "};
// Carries the line end itself, as kFAILIsTheJurysFault and kNotAllAccepted do, so just one of the
// three can close a summary line and nothing can follow it there.
inline constexpr ToolText kAllAccepted = {"; все приняты\n", "; all accepted\n"};
// FAIL is the verdict's own name and stays untranslated, so the user finds the same word in both
// languages.
inline constexpr ToolText kFAILIsTheJurysFault = {
    "; FAIL — вина жюри, не решения: исправьте эти тесты\n",
    "; FAIL is the jury's fault, not the solution's: mend those tests\n"};
inline constexpr ToolText kNotAllAccepted = {"; приняты не все\n", "; not all accepted\n"};
inline constexpr ToolText kCannotBeWritten = {": не удалось записать", ": cannot be written"};
inline constexpr ToolText kAlreadyThereStressWritesOnly = {
    ": уже есть; stress пишет только в новый каталог",
    ": already there; stress writes only into a new folder"};
// The Russian is that of kCouldNotMakeTheFolder with an open bracket added, so this one needs a
// text and a closing bracket after it.
inline constexpr ToolText kTheFolderCannotBeMade = {
    ": не удалось создать каталог (",
    ": the folder cannot be made ("};
inline constexpr ToolText kTheTestCannotBeWritten = {
    ": не удалось записать тест",
    ": the test cannot be written"};
inline constexpr ToolText kSolution = {"решение: ", "solution: "};
// The count goes in front: "200 random tests: ".
inline constexpr ToolText kRandomTests = {" случайных тестов: ", " random tests: "};
inline constexpr ToolText kTheJurysFaultNotThe = {
    " — вина жюри, не решения",
    " — the jury's fault, not the solution's"};
inline constexpr ToolText kNoDrawGaveAReadable = {
    ": ни одна попытка не дала читаемой длины; сузьте пределы граней --min-face и "
    "--max-face",
    ": no draw gave a readable length; narrow the faces' --min-face and --max-face"};
// The number follows the word, so the wording stays the same whatever the count is. The finished
// result puts the numbers inside instead: kShrunkIn, kSteps and kTries give "shrunk in 5 steps (40
// tries): ".
inline constexpr ToolText kShrinkingSteps = {"уменьшение, шагов ", "shrinking, steps "};
// The name's first part, stress-, is already in this text, so what follows is just the rest of the
// name. In English the sentence still needs kCanBeMade: "no folder stress-1-7 can be made".
inline constexpr ToolText kNoFolderStress = {
    "не удалось создать каталог stress-",
    "no folder stress-"};
// Empty in Russian, where "не удалось создать" has already said it at the start of
// kNoFolderStress.
inline constexpr ToolText kCanBeMade = {"", " can be made"};
inline constexpr ToolText kOutOf = {" из ", " of "};
inline constexpr ToolText kNotShrunkNoShrink = {
    "не уменьшен (--no-shrink): ",
    "not shrunk (--no-shrink): "};
inline constexpr ToolText kShrunkIn = {"уменьшен за ", "shrunk in "};
// Opens the bracket that kTries closes, so the number of tries has to be printed between them.
inline constexpr ToolText kSteps = {" шагов (", " steps ("};
inline constexpr ToolText kTries = {" попыток): ", " tries): "};
inline constexpr ToolText kWrittenTo = {"записан в ", "written to "};
inline constexpr ToolText kGenAnEmptyCommand = {"--gen: пустая команда", "--gen: an empty command"};
inline constexpr ToolText kModelAnEmptyCommand = {
    "--model: пустая команда",
    "--model: an empty command"};
// The line is split after "exact ", and the blank before the quote keeps the two words apart once
// the literals join.
inline constexpr ToolText kModelGoesOnlyWithGen = {
    "--model только с --gen: тестам gen ответ даёт точный решатель",
    "--model goes only with --gen: gen's tests get their answer from the exact "
    "solver"};
inline constexpr ToolText kGenDoesNotGoWith = {
    "--gen не сочетается с --kind и параметрами доски и граней",
    "--gen does not go with --kind or the board and face options"};
// A set's kind leaves nothing for the board options to decide, while single takes them; single is
// the word the user types and is not translated.
inline constexpr ToolText kASetsKindChoosesIts = {
    ": вид набора сам выбирает клетки и грани; параметры доски — для single",
    ": a set's kind chooses its own cells and faces; the board options are for "
    "single"};
// Ends in a blank because the list of kinds that do exist comes next.
inline constexpr ToolText kNoSuchKindThereAre = {
    ": нет такого вида; есть ",
    ": no such kind; there are "};
inline constexpr ToolText kWantedRunOrStressAnd = {
    "нужна команда: run или stress, а после -- — решение, или submissions и "
    "каталог решений (справка: diepath-judge --help)",
    "wanted: run or stress, and after -- the solution, or submissions and a folder "
    "of submissions (help: diepath-judge --help)"};
// The words after -- belong to the solution's command, so an option among them is meant for the
// solution and not for this tool.
inline constexpr ToolText kNoSolutionItsCommandGoes = {
    "нет решения: его команда идёт после --",
    "no solution: its command goes after --"};
inline constexpr ToolText kTestsDIRECTORYIsWanted = {
    "нужен --tests КАТАЛОГ",
    "--tests DIRECTORY is wanted"};
// The descriptions of run and stress start after 12 characters, and their further lines are
// indented by 12 blanks to match; a renamed mode needs its padding adjusted. Some lines are split
// in two in the source with no \n between the parts, so they still print as one.
inline constexpr ToolText kJudgePurpose = {
    "Решение, запущенное как в проверяющей системе: в своём пустом каталоге, со\n"
    "стандартным вводом из теста, в пределах времени, памяти и вывода; вывод\n"
    "судит сама проверка.\n"
    "  run     — каждый тест каталога --tests по порядку имён: каждый ИМЯ.in, "
    "рядом\n"
    "            с которым есть ответ ИМЯ.ans; вход и ответ сперва проверяются, "
    "как\n"
    "            проверяет validate и точный решатель; код выхода 0, если все\n"
    "            приняты, 1, если нет, 3, если неверен тест жюри\n"
    "  stress  — случайные тесты, как их пишет gen или свой генератор (--gen), до\n"
    "            первого непринятого: он уменьшается и записывается в каталог; "
    "код\n"
    "            выхода 1, если найден, 3, если неверен тест жюри",
    "A solution run as a judging system runs it: in an empty folder of its own,\n"
    "with the test on standard input, within limits of time, memory and output;\n"
    "the checker itself judges the output.\n"
    "  run     - every test of the --tests folder in name order: each NAME.in\n"
    "            with an answer NAME.ans beside it; the input and the answer are\n"
    "            checked first, as validate and the exact solver check them; exit\n"
    "            status 0 if all are accepted, 1 if not, 3 if a jury's test is "
    "wrong\n"
    "  stress  - random tests, as gen or a generator of your own (--gen) writes\n"
    "            them, up to the first one not accepted, which is shrunk and\n"
    "            written to a folder; exit status 1 if one is found, 3 if a "
    "jury's\n"
    "            test is wrong"};
// With a CPU limit of 2000 ms the default comes to 2 x 2000 + 1000 = 5000 ms. The Russian uses the
// multiplication sign and the English a plain x.
inline constexpr ToolText kJudgeWallLimitHelp = {
    "время по часам на тест, мс (по умолчанию 2×ЦП + 1000)",
    "wall-clock time per test, ms (default 2 x CPU + 1000)"};
inline constexpr ToolText kJudgeOutputLimitHelp = {
    "стандартный вывод, МиБ (по умолчанию 64)",
    "standard output, MiB (default 64)"};
inline constexpr ToolText kJudgeJobsHelp = {
    "сколько решений запускать сразу (по умолчанию 1)",
    "how many solutions run at once (default 1)"};
// Starts with the mode, for the usage that covers both. kJudgeModeArguments leaves the mode and
// the dots out and starts at the --.
inline constexpr ToolText kJudgeArguments = {
    "run|stress ... -- РЕШЕНИЕ [АРГУМЕНТ...]",
    "run|stress ... -- SOLUTION [ARGUMENT...]"};
// A test is a pair with one name. An input with no .ans beside it is reported by kNoAnsBesideItNot
// and not judged.
inline constexpr ToolText kJudgeTestsHelp = {
    "каталог тестов: каждый ИМЯ.in с ответом ИМЯ.ans",
    "folder of tests: each NAME.in with its answer NAME.ans"};
inline constexpr ToolText kStressCountHelp = {
    "сколько случайных тестов (по умолчанию 200)",
    "how many random tests (default 200)"};
inline constexpr ToolText kStressSeedHelp = {
    "зерно, как у gen (по умолчанию 1)",
    "seed, as gen's (default 1)"};
inline constexpr ToolText kStressKindHelp = {
    "только один вид набора gen, или single",
    "one kind of gen's set only, or single"};
// The seed is added after the command's own words: with seed 7 the command "mygen --small" runs as
// "mygen --small 7".
inline constexpr ToolText kStressGenHelp = {
    "свой генератор: зерно — последний аргумент",
    "your generator: the seed its last argument"};
// A model that prints a length and then a path fits too, since the first number is what counts as
// the answer.
inline constexpr ToolText kStressModelHelp = {
    "с --gen: эталон, его первое число — ответ",
    "with --gen: the model; its first number answers"};
// This text and the next three refer to gen and leave the defaults out, so a changed default is
// edited in gen's help and not here.
inline constexpr ToolText kStressLettersHelp = {
    "как у gen: начало и конец среди первых N букв",
    "as gen's: the start and the end among the first N letters"};
inline constexpr ToolText kStressDigitsHelp = {
    "как у gen: начало и конец среди первых M цифр",
    "as gen's: the start and the end among the first M digits"};
inline constexpr ToolText kStressMinFaceHelp = {
    "как у gen: наименьшее число на грани",
    "as gen's: the least number on a face"};
inline constexpr ToolText kStressMaxFaceHelp = {
    "как у gen: наибольшее число на грани",
    "as gen's: the greatest number on a face"};
inline constexpr ToolText kStressIntoHelp = {
    "куда записать непринятый тест (по умолчанию stress-S-N)",
    "where to write the test not accepted (default stress-S-N)"};
inline constexpr ToolText kStressShrinkTriesHelp = {
    "сколько меньших тестов пробовать (по умолчанию 300)",
    "how many smaller tests to try (default 300)"};
inline constexpr ToolText kStressNoShrinkHelp = {
    "записать непринятый тест, как он выпал",
    "write the test not accepted as it was drawn"};
// Without this a smaller test may fail in another way than the test first drawn, such as by a
// crash where the first had a wrong answer, and would then show a different mistake.
inline constexpr ToolText kStressKeepReasonHelp = {
    "меньший тест должен не проходить по той же причине",
    "a smaller test must fail for the same reason"};
// The usage of one mode, whose name is already known by then.
inline constexpr ToolText kJudgeModeArguments = {
    "-- РЕШЕНИЕ [АРГУМЕНТ...]",
    "-- SOLUTION [ARGUMENT...]"};

// diepath-judge submissions
inline constexpr ToolText kTheSourceIsOver1 = {"исходник больше 1 МиБ", "the source is over 1 MiB"};
inline constexpr ToolText kTheSourceCannotBeRead = {
    "исходник не прочитать",
    "the source cannot be read"};
inline constexpr ToolText kTheSourceCannotBeCopied = {
    "копию исходника не записать",
    "the source cannot be copied"};
inline constexpr ToolText kTheBuildExitedWithStatus = {
    "сборка завершилась с кодом ",
    "the build exited with status "};
inline constexpr ToolText kTheBuildDidNotStart = {
    "сборка не запустилась: ",
    "the build did not start: "};
// Names both possible causes at once and does not tell which one it was.
inline constexpr ToolText kTheBuildWasStoppedA = {
    "сборка прервана: превышен предел или сигнал",
    "the build was stopped: a limit or a signal"};
// 64 KiB is 65536 bytes. The brackets are complete here, so the note can stand on its own after
// the cut messages.
inline constexpr ToolText kTheMessagesAreCutOver = {
    "(сообщения обрезаны: больше 64 КиБ)",
    "(the messages are cut: over 64 KiB)"};
inline constexpr ToolText kNotBuilt = {"не собрано", "not built"};
// A failure of the checker says nothing about the submission, so the blame goes to the test or its
// answer.
inline constexpr ToolText kTheCheckerFailedTheTest = {
    ": отказ проверки — виноват тест или его ответ",
    ": the checker failed, the test or its answer is at fault"};
inline constexpr ToolText kWhereItMustBeAccepted = {
    ", а должно быть принято",
    ", where it must be accepted"};
// Praise for a submission in accepted/, but for one in wrong_answer/ it means the tests do not
// catch it.
inline constexpr ToolText kAcceptedOnEveryTest = {
    ": принято на каждом тесте",
    ": accepted on every test"};
// The word for tests moves between the fragments. English: "fails only 1 of 40 tests, fewer than
// 2", with "tests" in kTestsFewerThan. Russian has it in kTestsOutOf, between the two numbers. The
// three have to be used together and in this order.
inline constexpr ToolText kFailsOnly = {": не принято только на ", ": fails only "};
inline constexpr ToolText kTestsOutOf = {" тестах из ", " of "};
inline constexpr ToolText kTestsFewerThan = {", а нужно хотя бы на ", " tests, fewer than "};
// What contradicts the folder time_limit_exceeded/; kNeverCrashes does the same for
// run_time_error/.
inline constexpr ToolText kNeverOverTheTimeLimit = {
    ": ни разу не превысило предел времени",
    ": never over the time limit"};
inline constexpr ToolText kNeverCrashes = {": ни разу не упало", ": never crashes"};
// A bare reason with no colon or blank of its own, like the two after it; the separator has to
// come from the text around it.
inline constexpr ToolText kNotAVerdictsFolder = {"не каталог вердикта", "not a verdict's folder"};
inline constexpr ToolText kNotAFile = {"не файл", "not a file"};
inline constexpr ToolText kNoLanguageForItsExtension = {
    "язык не известен по расширению",
    "no language for its extension"};
inline constexpr ToolText kTheJurysTestIsWrong = {
    "тест жюри неверен: ",
    "the jury's test is wrong: "};
inline constexpr ToolText kFirst = {"первый", "first"};
inline constexpr ToolText kTimeLimit = {"предел времени ", "time limit "};
inline constexpr ToolText kMsSemicolon = {" мс; ", " ms; "};
// Takes the place of the slowest accepted time when there is none, and ends the line, which
// kSlowestAccepted does not.
inline constexpr ToolText kNoAcceptedRun = {"ни одного принятого прогона\n", "no accepted run\n"};
inline constexpr ToolText kSlowestAccepted = {"самое медленное принятое: ", "slowest accepted: "};
inline constexpr ToolText kMsOpenBracket = {" мс (", " ms ("};
// Says whether a time limit rule is met. The bounds follow: "holds; accepted ones within 1000 ms,
// TLE ones past 3000".
inline constexpr ToolText kHolds = {"выполнено", "holds"};
// The capitals make a broken rule stand out from "holds" in a list where the rest of the line
// looks alike.
inline constexpr ToolText kDoesNOTHold = {"НЕ выполнено", "does NOT hold"};
inline constexpr ToolText kAcceptedOnesWithin = {
    "; принятые не дольше ",
    "; accepted ones within "};
inline constexpr ToolText kMsAfterNumber = {" мс", " ms"};
inline constexpr ToolText kTLEOnesPast = {", TLE дольше ", ", TLE ones past "};
// Used where there is no slow submission to compare, so no bound for TLE ones can be named.
inline constexpr ToolText kNoTLESubmission = {"; решений TLE нет", "; no TLE submission"};
inline constexpr ToolText kWarning = {"предупреждение: ", "warning: "};
inline constexpr ToolText kTheSlowestAcceptedRun = {
    ": самое медленное принятое, ",
    ": the slowest accepted run, "};
// A factor comes right after the sign. With kIsOverTheLimitOf it can read "700 ms, x2 is over the
// limit of 1000 ms": the time fits by itself, but twice the time, 1400, does not.
inline constexpr ToolText kMsX = {" мс, ×", " ms, x"};
inline constexpr ToolText kIsOverTheLimitOf = {" больше предела ", " is over the limit of "};
inline constexpr ToolText kMsLineEnd = {" мс\n", " ms\n"};
// The Russian puts the denial here, the English at the end in kMsOnNoTest: "runs past 4000 ms on
// no test". Used with kMsLineEnd instead, the English would say the opposite.
inline constexpr ToolText kRunsPast = {" ни на одном тесте не дольше ", " runs past "};
// The Russian equals that of kMsLineEnd, but the English carries "on no test", so the two cannot
// share a constant.
inline constexpr ToolText kMsOnNoTest = {" мс\n", " ms on no test\n"};
inline constexpr ToolText kTestsOrLanguageLacksIts = {
    "после --tests или --language не хватает значения",
    "--tests or --language lacks its value"};
inline constexpr ToolText kAnEmptyCommand = {"пустая команда", "an empty command"};
inline constexpr ToolText kEXTENSIONCOMMANDWasExpected = {
    ": ожидалось РАСШИРЕНИЕ=КОМАНДА",
    ": EXTENSION=COMMAND was expected"};
// The four names are real folders and stay as they are in both languages.
inline constexpr ToolText kNoSubmissionInAcceptedWrong = {
    ": ни одного решения в accepted/, wrong_answer/, time_limit_exceeded/, "
    "run_time_error/",
    ": no submission in accepted/, wrong_answer/, time_limit_exceeded/, "
    "run_time_error/"};
inline constexpr ToolText kSkipped = {"пропущено: ", "skipped: "};
inline constexpr ToolText kNoFolderForTheBuild = {
    "не удалось создать каталог сборки",
    "no folder for the build can be made"};
inline constexpr ToolText kBuildColon = {"сборка: ", "build: "};
// Closes a bracket that an earlier text has opened, after a number of milliseconds.
inline constexpr ToolText kMsCloseBracket = {" мс)", " ms)"};
inline constexpr ToolText kRunColon = {"запуск: ", "run: "};
inline constexpr ToolText kNOTBUILT = {"НЕ СОБРАНО: ", "NOT BUILT: "};
inline constexpr ToolText kASubmissionDidNotStart = {
    "решение не запустилось: ",
    "a submission did not start: "};
inline constexpr ToolText kTestsBeforeList = {"тесты ", "tests "};
// A submission that stops at its first failure has no result on the later tests of the set.
// Whether a test catches nobody, or alone catches someone, cannot then be told, so the search for
// weak spots is left out.
inline constexpr ToolText kWithStopWhenCaughtThe = {
    "(с --stop-when-caught слабые места набора не ищутся)\n",
    "(with --stop-when-caught the set's weak spots are not sought)\n"};
// Ends in a colon with no blank, so each test name in the list has to bring a blank before it.
inline constexpr ToolText kNoWrongSubmissionFailsOn = {
    "ни одно неверное решение не падает на:",
    "no wrong submission fails on:"};
// The case of a single failing test, with its name after it, where kFailsOnly gives a count.
inline constexpr ToolText kFailsOnlyTest = {": не принято только на тесте ", ": fails only test "};
inline constexpr ToolText kCONTRADICTION = {"ПРОТИВОРЕЧИЕ: ", "CONTRADICTION: "};
// Each count stands after its word: "submissions 5, test sets 2, contradictions 0, warnings 1".
// That spares the Russian from changing the word's ending with the number.
inline constexpr ToolText kSubmissions = {"решений ", "submissions "};
inline constexpr ToolText kTestSets = {", наборов тестов ", ", test sets "};
inline constexpr ToolText kContradictions = {", противоречий ", ", contradictions "};
inline constexpr ToolText kWarnings = {", предупреждений ", ", warnings "};
// Ends the line of counts, as kSomeOutcomeContradictsItsSubmissions does for the other result.
inline constexpr ToolText kEveryOutcomeAgreesWithIts = {
    "; каждый исход согласен с каталогом решения\n",
    "; every outcome agrees with its submission's folder\n"};
inline constexpr ToolText kSomeOutcomeContradictsItsSubmissions = {
    "; есть исходы против каталога решения\n",
    "; some outcome contradicts its submission's folder\n"};
// {source}, {program} and {submissions} are typed by the user inside a build command, so they must
// be spelled here as the tool expects them and are not translated.
inline constexpr ToolText kSubmissionsPurpose = {
    "Каждое решение каталога РЕШЕНИЯ, разложенное по вердиктам (accepted/,\n"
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
    "alone catches, and the time limit's margins by problemtools' legacy rules "
    "and\n"
    "the 2025-09 format's. Exit status 0 if every outcome agrees with its\n"
    "submission's folder, 1 if not, 3 if a test of the jury is wrong"};
inline constexpr ToolText kSubmissionsTestsHelp = {
    "набор тестов ИМЯ.in с ответами ИМЯ.ans; можно несколько раз",
    "a set of tests NAME.in with answers NAME.ans; may be given many times"};
// -lm stands after {source} because a linker searches a library for what the files before it still
// need. The default command is repeated in both languages and has to follow the one in use.
inline constexpr ToolText kSubmissionsCcHelp = {
    "сборка .c (по умолчанию gcc -O2 -std=gnu11 -I{submissions} -o {program} "
    "{source} -lm)",
    "builds .c (default gcc -O2 -std=gnu11 -I{submissions} -o {program} {source} "
    "-lm)"};
// No -lm here: g++ links the math library by itself.
inline constexpr ToolText kSubmissionsCxxHelp = {
    "сборка .cc, .cpp, .cxx (по умолчанию g++ -O2 -std=gnu++17 -I{submissions} -o "
    "{program} {source})",
    "builds .cc, .cpp, .cxx (default g++ -O2 -std=gnu++17 -I{submissions} -o "
    "{program} {source})"};
// {program} is missing from this default because a script is run from its source and nothing is
// built.
inline constexpr ToolText kSubmissionsPythonHelp = {
    "запуск .py (по умолчанию python3 {source})",
    "runs .py (default python3 {source})"};
inline constexpr ToolText kSubmissionsLanguageHelp = {
    "запуск исходников .EXT командой CMD; можно несколько раз",
    "runs sources .EXT by the command CMD; may be given many times"};
// Counted for each set apart. With K = 2, a submission that fails 3 tests of one set and 1 of
// another falls short on the second, although it fails 4 in all.
inline constexpr ToolText kSubmissionsMinFailingHelp = {
    "неверное решение не проходит хотя бы K тестов набора (по умолчанию 1)",
    "a wrong submission fails at least K tests of each set (default 1)"};
// A submission in accepted/ still runs on the whole set, since one failure anywhere counts against
// it.
inline constexpr ToolText kSubmissionsStopWhenCaughtHelp = {
    "решение не из accepted/ идёт на наборе, только пока не поймано",
    "a submission outside accepted/ runs on a set only until it is caught"};
inline constexpr ToolText kSubmissionsArguments = {
    "--tests КАТАЛОГ РЕШЕНИЯ",
    "--tests FOLDER SUBMISSIONS"};

// solutions run under limits
inline constexpr ToolText kSignal = {"сигнал ", "signal "};
// Takes a number after it and kMiBKilled after that: ", limit 256 MiB, killed".
inline constexpr ToolText kLimit = {", предел ", ", limit "};
inline constexpr ToolText kMiBKilled = {" МиБ, убито", " MiB, killed"};
// The Russian verb is neuter, to agree with "решение". kProgramDidNotStart has the same English
// but a masculine verb, which suits "генератор", so both are needed.
inline constexpr ToolText kSolutionDidNotStart = {"не запустилось: ", "did not start: "};
inline constexpr ToolText kKilledColon = {"убито: ", "killed: "};
inline constexpr ToolText kCPUTime = {"время процессора", "CPU time"};
// The bare unit. kMsAfterNumber has a blank in front and can be put straight after a number.
inline constexpr ToolText kMilliseconds = {"мс", "ms"};
inline constexpr ToolText kWallTime = {"время по часам", "wall time"};
inline constexpr ToolText kCommaKilled = {", убито", ", killed"};
inline constexpr ToolText kMemory = {"память", "memory"};
inline constexpr ToolText kMiB = {"МиБ", "MiB"};
inline constexpr ToolText kOutputOverTheLimitOf = {
    "вывод больше предела ",
    "output over the limit of "};
inline constexpr ToolText kExitStatus = {"код выхода ", "exit status "};
inline constexpr ToolText kKilledBySignal = {"убит сигналом ", "killed by signal "};
// The Russian verb is masculine here and in the next two texts, as in kProgramDidNotStart, so the
// subject has to be a masculine noun.
inline constexpr ToolText kOverTheTimeLimit = {"превысил предел времени", "over the time limit"};
inline constexpr ToolText kOverTheMemoryLimit = {"превысил предел памяти", "over the memory limit"};
inline constexpr ToolText kOverTheOutputLimit = {"превысил предел вывода", "over the output limit"};
inline constexpr ToolText kProgramDidNotStart = {"не запустился: ", "did not start: "};
// The blank in front lets it be appended to a command without a separator.
inline constexpr ToolText kINPUTANSWER = {" ВХОД ОТВЕТ", " INPUT ANSWER"};
inline constexpr ToolText kTheGenerator = {"генератор ", "the generator "};
inline constexpr ToolText kTheGeneratorGaveAnInvalid = {
    "генератор дал негодный тест: ",
    "the generator gave an invalid test: "};
// The test may be well formed and still be useless because of its least length;
// kTheGeneratorGaveAnInvalid is for one that breaks the form. The limits go after the blank.
inline constexpr ToolText kTheGeneratorGaveATest = {
    "генератор дал тест, длина которого вне ",
    "the generator gave a test whose least length is outside "};
// Leaves room for more words after it, where kTheModelSolutionColon leads straight to a message.
inline constexpr ToolText kTheModelSolution = {"эталонное решение ", "the model solution "};
inline constexpr ToolText kTheModelSolutionColon = {"эталонное решение: ", "the model solution: "};
inline constexpr ToolText kTheFolderCannotBeRead = {
    ": не удалось прочитать каталог (",
    ": the folder cannot be read ("};
inline constexpr ToolText kNoAnsBesideItNot = {
    ": рядом нет ответа .ans, не судится",
    ": no .ans beside it, not judged"};
// Inputs without answers do not count, so a folder full of .in files alone also gets this message.
inline constexpr ToolText kTheFolderHoldsNoTest = {
    ": в каталоге нет ни одного теста: входа .in с ответом .ans",
    ": the folder holds no test: no .in with its .ans"};

// the explanation of a verdict
// Where the die's faces look, in the trace.
inline constexpr ToolText kOnTheBoard = {"на доске", "on the board"};
inline constexpr ToolText kOnTop = {"сверху", "on top"};
// Directions follow the board's numbering, as kTheDieCellByCell explains: north is toward the
// greater digit and east toward the greater letter. From b2, north is b3, south b1, east c2 and
// west a2.
inline constexpr ToolText kNorth = {"к северу", "north"};
inline constexpr ToolText kSouth = {"к югу", "south"};
inline constexpr ToolText kEast = {"к востоку", "east"};
inline constexpr ToolText kWest = {"к западу", "west"};
inline constexpr ToolText kLine = {"строка ", "line "};
inline constexpr ToolText kColumn = {", позиция ", ", column "};
inline constexpr ToolText kTheFileEndsThereIs = {
    ": файл кончился, числа нет",
    ": the file ends, there is no number"};
// The limit goes between this and kCharacters. kColonAWordLongerThan is the same text for use
// after a place or a name.
inline constexpr ToolText kAWordLongerThan = {"слово длиннее ", "a word longer than "};
inline constexpr ToolText kCharacters = {" символов", " characters"};
inline constexpr ToolText kIsNotAnInteger = {" — не целое число", " is not an integer"};
inline constexpr ToolText kTheTestIsBrokenNot = {
    "неисправен тест, а не решение",
    "the test is broken, not the solution"};
inline constexpr ToolText kTheJurysAnswerIsBroken = {
    "неисправен ответ жюри, а не решение",
    "the jury's answer is broken, not the solution"};
// Runs on into one of several endings. With kCellsItsLength and kEqualsTheClaimedOneAnd: "a path
// of 5 cells, its length 17 equals the claimed one and the jury's answer".
inline constexpr ToolText kAPathOf = {"путь из ", "a path of "};
inline constexpr ToolText kCellsItsLength = {" клеток, его длина ", " cells, its length "};
inline constexpr ToolText kEqualsTheClaimedOneAnd = {
    " равна заявленной и ответу жюри",
    " equals the claimed one and the jury's answer"};
// The Russian is in the genitive because "нет" follows in kIsMissingOrUnreadable; kTheJurysAnswer
// and kTheContestantsFile are too. kTheInputFile has the same English but the nominative, and
// would be wrong Russian in this place.
inline constexpr ToolText kOfTheInputFile = {"входного файла ", "the input file "};
inline constexpr ToolText kIsMissingOrUnreadable = {
    " нет, или его не прочесть",
    " is missing or unreadable"};
inline constexpr ToolText kTheJurysAnswer = {"ответа жюри ", "the jury's answer "};
inline constexpr ToolText kTheContestantsFile = {"файла участника ", "the contestant's file "};
inline constexpr ToolText kTheClaimedLengthTheFirst = {
    "заявленная длина, первое число файла участника",
    "the claimed length, the first number of the contestant's file"};
inline constexpr ToolText kTheLengthInTheJurys = {
    "длина в ответе жюри ",
    "the length in the jury's answer "};
// A path shown for information after the verdict has already been settled by something else, which
// the words in brackets make clear.
inline constexpr ToolText kThePathReadAllThe = {
    "путь, прочитанный всё же (не судится): ",
    "the path, read all the same (not judged): "};
inline constexpr ToolText kCellsRealLength = {" клеток, настоящая длина ", " cells, real length "};
// Another ending for kAPathOf, closed by kIsAMoveTheDie: "a path of 7 cells, step 3 is a move the
// die cannot make".
inline constexpr ToolText kCellsStep = {" клеток, шаг ", " cells, step "};
inline constexpr ToolText kIsAMoveTheDie = {
    " кубик так не ходит",
    " is a move the die cannot make"};
// The limit follows, then kCellsCell, the cell, kBeginsAt and its place in the file, so the reader
// finds where the path grew too long.
inline constexpr ToolText kThePathHasMoreThan = {"в пути больше ", "the path has more than "};
inline constexpr ToolText kCellsCell = {" клеток: клетка ", " cells: cell "};
inline constexpr ToolText kBeginsAt = {" начинается: ", " begins at "};
inline constexpr ToolText kCell = {"клетка ", "cell "};
inline constexpr ToolText kColonAWordLongerThan = {": слово длиннее ", ": a word longer than "};
// A word must pass on length as well as on letters: a10 has three characters, a0 has a digit
// outside 1–9, and both get this text. The English has the long dash too, so it is not plain
// ASCII.
inline constexpr ToolText kIsNotACellA = {
    " — не клетка: нужны буква a–z и цифра 1–9, ровно два символа",
    " is not a cell: a letter a–z and a digit 1–9 are needed, exactly two "
    "characters"};
// No cells at all; kThePathHasOneCell is for exactly one. Both fall short of the two cells a path
// needs.
inline constexpr ToolText kNoCellFollowsTheLength = {
    "после длины нет ни одной клетки, а в пути их хотя бы 2",
    "no cell follows the length, and a path has at least 2"};
inline constexpr ToolText kThePathHasOneCell = {
    "в пути одна клетка, а их хотя бы 2",
    "the path has one cell, and it needs at least 2"};
inline constexpr ToolText kTheInputFile = {"входной файл ", "the input file "};
// A legal path shorter than the jury's answer proves that the answer was not the least length, so
// the fault is not the contestant's.
inline constexpr ToolText kTheJurysAnswerIsWrong = {
    "ошибся ответ жюри: он должен быть наименьшей длиной",
    "the jury's answer is wrong: it must be the least length"};
inline constexpr ToolText kFaces = {": грани ", ": faces "};
// Opens the bracket that kTheFaceOnTheBoard closes, so the orientation belongs between the two.
// With the rest of the row: "a1: faces ... (orientation ...); the face on the board scores, 4, sum
// 17".
inline constexpr ToolText kOrientation = {" (ориентация ", " (orientation "};
inline constexpr ToolText kTheFaceOnTheBoard = {
    "); засчитана грань на доске, ",
    "); the face on the board scores, "};
inline constexpr ToolText kSum = {", сумма ", ", sum "};
// Followed by kReal and kJurys: "length: claimed 12, real 14, jury's 12".
inline constexpr ToolText kLengthClaimed = {"длина: заявлена ", "length: claimed "};
inline constexpr ToolText kReal = {", настоящая ", ", real "};
// Stands in place of the real length when there is none. The Russian is feminine to agree with
// "длина".
inline constexpr ToolText kNotCounted = {"не подсчитана", "not counted"};
inline constexpr ToolText kJurys = {", у жюри ", ", jury's "};
// Opens a bracket for the number of cells, and kLength may continue inside it: "(cells: 5, length
// 17". The closing bracket is not part of either.
inline constexpr ToolText kTheJurysLeastPathCells = {
    "наименьший путь жюри (клеток: ",
    "the jury's least path (cells: "};
inline constexpr ToolText kLength = {", длина ", ", length "};
inline constexpr ToolText kTheContestantsPathCells = {
    "путь участника (клеток: ",
    "the contestant's path (cells: "};
// Closes the bracket of kTheContestantsPathCells for a path that did not decide the verdict.
inline constexpr ToolText kReadAllTheSameNot = {
    "; прочитан всё же, не судится)",
    "; read all the same, not judged)"};
inline constexpr ToolText kTheRestOfThePath = {
    "дальше пути кубик не дошёл",
    "the rest of the path, which the die never reached"};
inline constexpr ToolText kStep = {"шаг ", "step "};
// Starts with a closing bracket, so the text after the step's number has to have opened one.
inline constexpr ToolText kAMoveTheDieCannot = {
    "), которым кубик не ходит",
    "), a move the die cannot make"};
inline constexpr ToolText kTheTestsStart = {"начало теста", "the test's start"};
inline constexpr ToolText kTheTestsEnd = {"конец теста", "the test's end"};
// The limit on the number of cells goes after the blank, and kCells after it.
inline constexpr ToolText kTheCheckStoppedHereThe = {
    ": на ней проверка остановилась, путь длиннее ",
    ": the check stopped here, the path is longer than "};
inline constexpr ToolText kCells = {" клеток", " cells"};
inline constexpr ToolText kTheNumbersScoredInThe = {
    "числа, засчитанные в клетке по порядку (все — в подсказке)",
    "the numbers scored in the cell, in order (all in its tooltip)"};
inline constexpr ToolText kPathCellNo = {": клетка пути № ", ": path cell no. "};
// A path may come back to a cell, and one drawn cell has room for just a few figures. The picture
// therefore shows the first number and a count, and the tooltip holds the rest.
inline constexpr ToolText kACellThePathComes = {
    "клетка, куда путь приходит снова: первый номер клетки пути в ней и сколько "
    "раз (все номера — в подсказке)",
    "a cell the path comes back to: its first number along the path and how many "
    "times (every number in its tooltip)"};
// The check's opinion of a partial output, shown for information and not as a verdict.
// kNotJudgedByTheCheckThe is the form that also gives the reason for the stop.
inline constexpr ToolText kNotJudgedByTheCheck = {
    "проверка не судила; выведенное до остановки она сочла бы: ",
    "not judged by the check; what was printed before, it would take as: "};
inline constexpr ToolText kWhyColon = {"почему: ", "why: "};
inline constexpr ToolText kCheckColon = {"проверка: ", "check: "};
// Begins with a line end of its own, so the line before must not have ended yet or an empty line
// appears.
inline constexpr ToolText kExitStatusLine = {
    "\n"
    "код выхода: ",
    "\n"
    "exit status: "};
// Opens a bracket that kWhatItPrintedBeforeThe closes, with the reason between them: "the solution
// was stopped (over the time limit); what it printed before, the check would take as: ".
inline constexpr ToolText kNotJudgedByTheCheckThe = {
    "проверка не судила: решение остановлено (",
    "not judged by the check: the solution was stopped ("};
inline constexpr ToolText kWhatItPrintedBeforeThe = {
    "); то, что оно успело вывести, она сочла бы: ",
    "); what it printed before, the check would take as: "};
inline constexpr ToolText kTheDieCellByCell = {
    "кубик по клеткам: север — к большей цифре, восток — к большей букве; "
    "засчитывается грань на доске\n",
    "the die cell by cell: north is toward the greater digit, east toward the "
    "greater letter; the face on the board scores\n"};

// the command line of every tool
// The purpose a usage leaves out.
inline constexpr ToolText kNoText = {"", ""};
// Russian puts the verb first and English last. With kTo and kWasExpected: "an integer from 1 to
// 26 was expected", where the Russian has already said "ожидалось" here.
inline constexpr ToolText kAnIntegerFrom = {"ожидалось целое число от ", "an integer from "};
inline constexpr ToolText kTo = {" до ", " to "};
// Empty in Russian, but it still has to be printed, or the English sentence loses its verb.
inline constexpr ToolText kWasExpected = {"", " was expected"};
inline constexpr ToolText kUnknownOption = {"неизвестный параметр ", "unknown option "};
inline constexpr ToolText kGivenTwice = {" задан дважды", " given twice"};
inline constexpr ToolText kTakesNoValue = {" не принимает значения", " takes no value"};
// Goes before the option's name and is empty in English. With kLacksItsValue the Russian reads
// "после --count не хватает значения N" and the English "--count lacks its value N".
inline constexpr ToolText kAfterOption = {"после ", ""};
inline constexpr ToolText kLacksItsValue = {" не хватает значения ", " lacks its value "};
inline constexpr ToolText kTooFewArgumentsWanted = {
    "не хватает аргументов: нужно ",
    "too few arguments: wanted "};
inline constexpr ToolText kAnArgumentTooMany = {"лишний аргумент ", "an argument too many: "};
// With the tool's name and kOptionsInUsage: "usage: diepath-gen [options] INPUT ANSWER". The
// blanks on both sides of "[options]" make the joints.
inline constexpr ToolText kUsage = {"использование: ", "usage: "};
inline constexpr ToolText kOptionsInUsage = {" [параметры] ", " [options] "};
// The first line end closes the text before it, and the last one lets the options start on a line
// of their own.
inline constexpr ToolText kOptionsHeading = {
    "\n"
    "параметры:\n",
    "\n"
    "options:\n"};
// The bracket is left open for the command that shows the help and has to be closed after it.
inline constexpr ToolText kHelp = {"(справка: ", "(help: "};
// The same pair is also a row of kTranslations, which is searched by this exact Russian text, so a
// change of wording here does not reach a lookup there.
inline constexpr ToolText kHelpHelp = {"эта справка", "this help"};
inline constexpr ToolText kVersionHelp = {"номер выпуска", "the release number"};

// reading and checking tests
inline constexpr ToolText kTheEndOfTheFile = {"конец файла", "the end of the file"};
// The checker takes byte 26 as the end of a file, so what stands behind it would go unread there;
// the message tells why a byte that may be invisible matters.
inline constexpr ToolText kByte26WhereTheCheckers = {
    "байт 26 (для проверки на нём файл кончается)",
    "byte 26 (where the checker's file ends)"};
inline constexpr ToolText kALineEnd = {"конец строки", "a line end"};
// A file with CR LF line ends differs from the required form at the CR, and this names it apart
// from kALineEnd.
inline constexpr ToolText kCRALineEndsWith = {
    "CR (строка кончается одним LF)",
    "CR (a line ends with one LF)"};
inline constexpr ToolText kATab = {"табуляция", "a tab"};
inline constexpr ToolText kABlank = {"пробел", "a blank"};
// For a byte that has no name of its own above, followed by its value as a number.
inline constexpr ToolText kByte = {"байт ", "byte "};
// What was wanted goes between this and kButFound, and what is there comes last: "expected one
// blank, but found a tab".
inline constexpr ToolText kExpected = {"ожидалось: ", "expected "};
inline constexpr ToolText kButFound = {", а стоит ", ", but found "};
// Joined with kOfTheStartCell or kOfTheEndCell. The English "of " is kept here because the Russian
// has the genitive in those two texts instead.
inline constexpr ToolText kALetterAZOf = {"буква a–z ", "a letter a–z of "};
inline constexpr ToolText kADigit19Of = {"цифра 1–9 ", "a digit 1–9 of "};
inline constexpr ToolText kTheNumberOfFace = {"число грани ", "the number of face "};
// After a minus sign a digit has to come, so this names less than kADigitOr, which allows either
// at the start of a number.
inline constexpr ToolText kItsDigit = {", его цифра", ", its digit"};
inline constexpr ToolText kADigitOr = {", цифра или «-»", ", a digit or «-»"};
// 7 has one accepted spelling, so 007 is refused although it has the same value; k0IsWritten0
// refuses -0 for the same reason.
inline constexpr ToolText kALeadingZero = {": ведущий ноль", ": a leading zero"};
inline constexpr ToolText k0IsWritten0 = {": -0 пишется как 0", ": -0 is written 0"};
inline constexpr ToolText kOutside = {": вне пределов ", ": outside "};
inline constexpr ToolText kOneBlank = {"один пробел", "one blank"};
inline constexpr ToolText kOfTheStartCell = {"начальной клетки", "the start cell"};
inline constexpr ToolText kOfTheEndCell = {"конечной клетки", "the end cell"};
inline constexpr ToolText kTheFirstLinesEndLF = {
    "конец первой строки (LF)",
    "the first line's end (LF)"};
inline constexpr ToolText kTheSecondLinesEndLF = {
    "конец второй строки (LF)",
    "the second line's end (LF)"};
// Nothing may follow the second line's LF, not even an empty line.
inline constexpr ToolText kTheEndOfTheFileAfter = {
    "конец файла после второй строки",
    "the end of the file after the second line"};
inline constexpr ToolText kThereIsNoPath = {"пути нет", "there is no path"};
// The value follows. kTheCheckerReadsItNeither begins with a colon, so it can close the sentence,
// where kAndTheCheckerReadsIt needs a comma.
inline constexpr ToolText kTheLeastLength = {"наименьшая длина ", "the least length "};
inline constexpr ToolText kTheCheckerReadsItNeither = {
    ": проверка не прочтёт её ни в ответе жюри, ни у участника",
    ": the checker reads it neither in the jury's answer nor in an output"};
inline constexpr ToolText kTheStartCellColon = {"начальная клетка: ", "the start cell: "};
inline constexpr ToolText kTheEndCellColon = {"конечная клетка: ", "the end cell: "};
// The wording for the case in which a check found nothing to report.
inline constexpr ToolText kNoFault = {"ошибки нет", "no fault"};
inline constexpr ToolText kTheFileEndsBeforeThe = {
    "файл кончился раньше клетки",
    "the file ends before the cell"};
inline constexpr ToolText kALetterAZAnd = {
    "ожидались буква a–z и цифра 1–9",
    "a letter a–z and a digit 1–9 were expected"};
// Begins with a blank so it can extend a message about a place when nothing at all comes before
// the fault.
inline constexpr ToolText kAtTheVeryStartOf = {
    " в самом начале файла",
    " at the very start of the file"};
inline constexpr ToolText kTheFileEndsBeforeTheNumber = {
    "файл кончился раньше числа",
    "the file ends before the number"};
inline constexpr ToolText kItIsNotAnInteger = {"это не целое число", "it is not an integer"};
inline constexpr ToolText kANumberOutside = {"число вне пределов ", "a number outside "};
inline constexpr ToolText kInput = {"вход", "input"};
inline constexpr ToolText kInputTheLeastLengthIs = {
    "вход: наименьшая длина вне ",
    "input: the least length is outside "};
inline constexpr ToolText kNoAnswerFile = {"нет файла ответа", "no answer file"};
// The range of allowed lengths goes after it; an empty answer file fits this text too, since it
// starts with no length.
inline constexpr ToolText kAnswerItDoesNotStart = {
    "ответ: в начале нет длины в ",
    "answer: it does not start with a length in "};
// With kButTheLeastLengthIs: "answer 18, but the least length is 17".
inline constexpr ToolText kAnswer = {"ответ ", "answer "};
inline constexpr ToolText kButTheLeastLengthIs = {
    ", а наименьшая длина ",
    ", but the least length is "};
// The limit goes between this and kBytesWhichNoTestIs. A valid test is short: "a1 c3" and LF take
// 6 bytes, and six numbers of at most 6 characters with 5 blanks and LF take 42, so 48 bytes at
// most.
inline constexpr ToolText kTheFileIsLongerThan = {": файл длиннее ", ": the file is longer than "};
inline constexpr ToolText kBytesWhichNoTestIs = {
    " байт, тест таким не бывает",
    " bytes, which no test is"};
inline constexpr ToolText kCouldNotReadTheFile = {
    ": не удалось прочитать файл",
    ": could not read the file"};
// WriteToolFile says this when the writer reports WriteSharedKept, and adds the system's reason
// after it. The old contents are still in place then, unlike after kCouldNotWriteTheFile, which
// promises nothing about them.
inline constexpr ToolText kTheFileHasOtherNames = {
    ": у файла есть и другие имена или это ссылка, а новый файл встать на его "
    "место здесь не может; ничего не изменено",
    ": the file has other names, or the name is a link, and no new file can take "
    "its place here; nothing was changed"};
// WriteToolFile's message for WriteFailed, placed right after the file's name, with the system's
// reason behind it.
inline constexpr ToolText kCouldNotWriteTheFile = {
    ": не удалось записать файл",
    ": could not write the file"};

}  // namespace texts

#endif  // TOOLS_JURY_KIT_TOOL_TEXTS_H_
