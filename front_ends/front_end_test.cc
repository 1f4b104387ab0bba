// Each front-end run as its judging system runs it, over the same table of
// verdicts.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "checker_version.h"
#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "platform/posix/descriptors.h"
#include "util/whole_file.h"

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// The order matters: the Kattis and ejudge tests index their arrays of exit statuses with a Kind.
// Failure, the fourth, picks 1 from {42, 43, 43, 1} and 6 from {0, 1, 2, 6}, so a new or moved
// value needs both arrays changed with it.
enum Kind { Accepted, WrongAnswer, PresentationError, Failure };

// The files of one run together with the texts expected from it. The texts hold no line end: the
// tests add it, since the protocols join message and note differently.
struct VerdictCase {
  const char* name;
  std::string output;  // the contestant's output; none: the file is missing
  // When true, CaseFolder writes no output file and Run sets no input file, so the output field
  // goes unused.
  bool outputMissing;
  std::string answer;
  Kind kind;
  // The verdict and the comment in UTF-8, as the protocols carry them.
  std::string message;
  // The same with the characters CMS refuses replaced.
  std::string cmsMessage;
  // Why, for the jury alone; empty when the check gives no note.
  std::string note;
};

// Named in a failure's report by its name alone.
void PrintTo(const VerdictCase& verdictCase, std::ostream* out) {
  *out << verdictCase.name;
}

// Shared by every CaseFolder. The tests below take 120 as the length of the path a1 b1 c1 on it,
// so a change here changes the verdicts expected throughout.
const std::string kInput = "a1 c1\n10 20 30 40 50 60\n";

// The first two rows are also taken by index, as AcceptedCase and as the wrong answer with a note,
// so new rows belong after them. In CommentCutAt255 the opening word, space and quote make 8
// characters, the ones 10, and 237 of the 240 x fill up the 255; the closing quote and what
// follows are lost. HostileBytes needs the s suffix, because as a plain C string it would end at
// its leading NUL.
const VerdictCase kCases[] = {
    {"Accepted", "120\na1 b1 c1\n", false, "120\n", Accepted, "ok", "ok", ""},
    {"WrongAnswer", "120\na1 c1\n", false, "120\n", WrongAnswer,
     "WA Неверный ответ Кубик так не ходит!",
     "WA Неверный ответ Кубик так не ходит!",
     "шаг 1, из клетки 1 (a1) в клетку 2 (c1): через клетку, кубик катится "
     "только на соседнюю по стороне"},
    {"PresentationErrorInTheLength", "12x\n", false, "120\n",
     PresentationError,
     "PE Неверный формат вывода Вместо \"12x\" ожидалось целое число",
     "PE Неверный формат вывода Вместо \"12x\" ожидалось целое число", ""},
    {"PresentationErrorInTheCells", "120\na1 b0 c1\n", false, "120\n",
     PresentationError, "PE Неверный формат вывода неверный формат вывода",
     "PE Неверный формат вывода неверный формат вывода", ""},
    {"FailureOfTheJury", "120\na1 b1 c1\n", false, "130\n", Failure,
     "ОШИБКА Ого!", "ОШИБКА Ого!",
     "путь верен, и его длина 120 меньше ответа жюри 130"},
    {"FailureOfABrokenAnswer", "120\na1 b1 c1\n", false, "x\n", Failure,
     "ОШИБКА Вместо \"x\" ожидалось целое число (answer)",
     "ОШИБКА Вместо \"x\" ожидалось целое число (answer)", ""},
    {"MissingOutput", "", true, "120\n", PresentationError,
     "PE Неверный формат вывода Отсутствует файл output",
     "PE Неверный формат вывода Отсутствует файл output", ""},
    // The comment is cut after 255 characters, as every text is; the
    // message still ends its line.
    {"CommentCutAt255", std::string(10, '1') + std::string(240, 'x') + "\n",
     false, "120\n", PresentationError,
     "PE Неверный формат вывода Вместо \"" + std::string(10, '1') +
         std::string(237, 'x'),
     "PE Неверный формат вывода Вместо \"" + std::string(10, '1') +
         std::string(237, 'x'), ""},
    // NUL, SOH, DEL: control bytes; 0xFF, 0xF8: no-break space and degree
    // sign, which CMS refuses; 0xB0: a shade block, which it takes.
    {"HostileBytes", "\x00\x01\xff\xf8\x7f\xb0\n"s, false, "120\n",
     PresentationError,
     "PE Неверный формат вывода Вместо \"??\u00a0°?░\" ожидалось целое число",
     "PE Неверный формат вывода Вместо \"?????░\" ожидалось целое число", ""},
};

// The verdict's words without the comment, as CMS's ADMIN_MESSAGE line carries them. Failure
// leaves the switch for the return below it.
std::string VerdictText(Kind kind) {
  switch (kind) {
    case Accepted:
      return "ok";
    case WrongAnswer:
      return "WA Неверный ответ";
    case PresentationError:
      return "PE Неверный формат вывода";
    case Failure:
      break;
  }
  return "ОШИБКА";
}

// The note's line after the message, for the jury.
std::string NoteLine(const VerdictCase& verdictCase) {
  // A case without a note gives no line at all, not an empty one, so the result can be appended to
  // any expected message.
  return verdictCase.note.empty() ? "" : verdictCase.note + "\n";
}

// Does not report a failed read itself: the comparison with the expected text has to show it.
// Where a file must be absent, the test asks fs::exists instead.
std::string Read(const fs::path& path) {
  std::string bytes;
  ReadWholeFile(path.c_str(), &bytes);
  return bytes;
}

// Every entry below the folder with its bytes, to see that a run changed
// nothing but what its protocol writes.
std::string Snapshot(const fs::path& folder) {
  std::string listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders are listed too, so a new empty one is noticed. fs::relative resolves symbolic links,
    // so a link appears under its target's path, and a link replaced by a plain file changes the
    // listing.
    listing += fs::relative(entry.path(), folder).string() + "\n";
    // is_regular_file follows links, so a link to a file adds the target's bytes. FIFOs and
    // devices are listed but not read: opening a FIFO without a writer would block, and /dev/full
    // gives zeros without end.
    if (entry.is_regular_file()) listing += Read(entry.path()) + "\n";
  }
  return listing;
}

// A fresh folder with the case's files.
class CaseFolder {
 public:
  explicit CaseFolder(const VerdictCase& verdictCase)
      : scratch_("front-end"), path_(scratch_.path()) {
    WriteWholeFile(scratch_.File("input").c_str(), kInput);
    WriteWholeFile(scratch_.File("answer").c_str(), verdictCase.answer);
    // Leaves the name unused in a missing-output case, so that a program told to open "output"
    // finds nothing there.
    if (!verdictCase.outputMissing)
      WriteWholeFile(scratch_.File("output").c_str(), verdictCase.output);
  }

  const fs::path& path() const { return path_; }

  // The program run in the folder, the contestant's output as standard
  // input from its file when there is one.
  ChildOutcome Run(std::vector<std::string> arguments,
                   const VerdictCase& verdictCase) const {
    ChildRequest request;
    // Without a file the request keeps its default standard input, which the Kattis test expects
    // to read as empty.
    if (!verdictCase.outputMissing) request.inputFile = scratch_.File("output");
    return Run(std::move(arguments), std::move(request));
  }
  // Overwrites the request's arguments and working directory; the input, environment, limits and
  // other settings the caller chose go through unchanged.
  ChildOutcome Run(std::vector<std::string> arguments,
                   ChildRequest request) const {
    // The request holds just the descriptor's number, so this object must live until RunChild
    // returns. Running inside the folder lets the tests pass short names such as "input", which
    // then appear in the expected messages exactly as given.
    platform::Descriptor directory(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    request.arguments = std::move(arguments);
    request.workingDirectory = directory.get();
    return RunChild(request);
  }

 private:
  // Declared before path_, because members are initialised in this order and path_ is copied from
  // it.
  ScratchFolder scratch_;
  fs::path path_;
};

// Every TEST_P of this suite runs once for each row of kCases, which checks that the protocols
// agree on the verdict and differ only in how they carry it.
class VerdictTableTest : public testing::TestWithParam<VerdictCase> {};

// The trailing slash of "feedback/" and the two extra arguments must make no difference to the
// result.
TEST_P(VerdictTableTest, KattisExitsAndWritesTheFeedback) {
  const VerdictCase& verdictCase = GetParam();
  CaseFolder folder(verdictCase);
  fs::create_directory(folder.path() / "feedback");
  // Taken after the feedback folder is made, so the two message files are the only change the
  // final comparison has to undo.
  const std::string before = Snapshot(folder.path());

  ChildOutcome run = folder.Run(
      {KATTIS_PROGRAM, "input", "answer", "feedback/", "--flag", "value"},
      verdictCase);

  // Indexed by Kind. Wrong answer and presentation error share 43, so the message file alone tells
  // them apart.
  const int status[] = {42, 43, 43, 1};
  EXPECT_EQ(run.exitStatus, status[verdictCase.kind]);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "");
  // Standard input is never missing; an empty one holds no length.
  const std::string message =
      verdictCase.outputMissing
          ? "PE Неверный формат вывода Неожиданный конец файла, ожидалось "
            "целое число"
          : verdictCase.message;
  const fs::path feedback = folder.path() / "feedback";
  EXPECT_EQ(Read(feedback / "judgemessage.txt"),
            message + "\n" + NoteLine(verdictCase));
  // A team never learns what broke the judge.
  EXPECT_EQ(Read(feedback / "teammessage.txt"),
            verdictCase.kind == Failure ? "ОШИБКА\n" : message + "\n");
  // With the two expected files gone, the folder must equal the earlier snapshot; a third file, or
  // a change to the input, answer or output, would show as a difference.
  fs::remove(feedback / "judgemessage.txt");
  fs::remove(feedback / "teammessage.txt");
  EXPECT_EQ(Snapshot(folder.path()), before);
}

// The score goes to standard output and the words to standard error, so both streams are compared
// whole.
TEST_P(VerdictTableTest, CmsPrintsTheOutcomeAndTheMessage) {
  const VerdictCase& verdictCase = GetParam();
  CaseFolder folder(verdictCase);
  const std::string before = Snapshot(folder.path());

  // CMS names the jury's answer before the contestant's output.
  ChildOutcome run =
      folder.Run({CMS_PROGRAM, "input", "answer", "output"}, ChildRequest());

  if (verdictCase.kind == Failure) {
    // A failed evaluation, retried by CMS, never a score.
    EXPECT_NE(run.exitStatus, 0);
    // Nothing may stand where CMS reads the score when the evaluation failed.
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              verdictCase.cmsMessage + "\n" + NoteLine(verdictCase));
  } else {
    // A wrong or badly formatted output is still a successful evaluation: the status is 0 and the
    // score alone says that it failed.
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput,
              verdictCase.kind == Accepted ? "1.0\n" : "0.0\n");
    // The note joins the verdict's words on the same line instead of taking its own. For
    // WrongAnswer the second line is "ADMIN_MESSAGE: ", the verdict without its comment, "; " and
    // then the note.
    const std::string note =
        verdictCase.note.empty() ? "" : "; " + verdictCase.note;
    EXPECT_EQ(run.standardError, verdictCase.cmsMessage + "\nADMIN_MESSAGE: " +
                                     VerdictText(verdictCase.kind) + note +
                                     "\n");
  }
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST_P(VerdictTableTest, EjudgeExitsWithItsCodesAndWritesNoFile) {
  const VerdictCase& verdictCase = GetParam();
  CaseFolder folder(verdictCase);
  const std::string before = Snapshot(folder.path());

  // With use_info the fourth argument is the jury's info file; a name that
  // does not exist shows that nothing creates it.
  ChildOutcome run = folder.Run(
      {EJUDGE_PROGRAM, "input", "output", "answer", "result", "x"},
      ChildRequest());

  // Indexed by Kind. Unlike Kattis, ejudge has a status of its own, 2, for a presentation error.
  const int status[] = {0, 1, 2, 6};
  EXPECT_EQ(run.exitStatus, status[verdictCase.kind]);
  // Uses message, not cmsMessage: the no-break space and the degree sign of HostileBytes reach
  // ejudge unchanged.
  EXPECT_EQ(run.standardOutput,
            verdictCase.message + "\n" + NoteLine(verdictCase));
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(Snapshot(folder.path()), before);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictTableTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<VerdictCase>& param) {
      return std::string(param.param.name);
    });

// Relies on the accepted row staying first in kCases.
const VerdictCase& AcceptedCase() { return kCases[0]; }

TEST(KattisTest, ReadsTheOutputFromAPipeAndAFolderWithoutSlash) {
  CaseFolder folder(AcceptedCase());
  fs::create_directory(folder.path() / "feedback");
  // The output is given as bytes, not as a file, so the program cannot count on a standard input
  // that has a name in the folder. The feedback folder is named without a slash here, the other
  // form to the table test's "feedback/".
  ChildRequest pipe;
  pipe.inputBytes = AcceptedCase().output;

  ChildOutcome run =
      folder.Run({KATTIS_PROGRAM, "input", "answer", "feedback"}, pipe);

  EXPECT_EQ(run.exitStatus, 42);
  EXPECT_EQ(Read(folder.path() / "feedback" / "judgemessage.txt"), "ok\n");
}

TEST(KattisTest, AFeedbackFolderThatCannotTakeTheFilesIsAJudgeError) {
  CaseFolder folder(AcceptedCase());
  const std::string before = Snapshot(folder.path());

  ChildOutcome run =
      folder.Run({KATTIS_PROGRAM, "input", "answer", "missing"}, AcceptedCase());

  // Never accepted when the judge could not be told why.
  EXPECT_EQ(run.exitStatus, 1);
  // With no folder to write to, standard error carries the text. The first line names the file
  // that failed, with the slash put in between folder and name; the verdict that could not be
  // stored follows it, so the judge still sees "ok".
  EXPECT_EQ(run.standardError,
            "ОШИБКА Невозможно создать файл с результатом проверки "
            "missing/judgemessage.txt\nok\n");
  // The missing folder must not be created either.
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST(KattisTest, AClosedStandardInputIsAJudgeError) {
  CaseFolder folder(AcceptedCase());
  fs::create_directory(folder.path() / "feedback");
  ChildRequest closed;
  // POSIX open returns the lowest free number, so with 0 closed the next file the program opens
  // could become descriptor 0 and be read as the contestant's output.
  closed.closedDescriptor = 0;

  ChildOutcome run =
      folder.Run({KATTIS_PROGRAM, "input", "answer", "feedback"}, closed);

  // A file opened later must not stand in for it.
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(Read(folder.path() / "feedback" / "judgemessage.txt"),
            "ОШИБКА Ошибка открытия файла stdin\n");
  // The reason stays with the judge; the team gets the bare word for a failure.
  EXPECT_EQ(Read(folder.path() / "feedback" / "teammessage.txt"), "ОШИБКА\n");
}

// Kattis takes the language from the validator flags, ejudge from the
// problem's checker_locale; Russian when neither asks.
TEST(LanguageTest, EachFrontEndSpeaksTheLanguageItIsAskedFor) {
  // The wrong answer is used because it has a comment and a note, so a language mixed up in any of
  // the verdict, the comment or the note changes the text.
  const VerdictCase& wrong = kCases[1];
  // The team's text stops after the message, while the judge's goes on with the note.
  const std::string russianTeam = wrong.message + "\n";
  const std::string russian = russianTeam + NoteLine(wrong);
  const std::string englishTeam = "WA Wrong answer The die cannot move like that!\n";
  const std::string english =
      englishTeam +
      "step 1, from cell 1 (a1) to cell 2 (c1): a jump over cells, but the die "
      "rolls only onto a cell sharing a side\n";
  // The last flag that names a known language wins: "lang=en" then "lang=ru" gives Russian, but
  // "lang=en" then "lang=de_DE" stays English. "xlang=en" does not count, as the flag must begin
  // with "lang=". The references point at the strings above, which outlive the table.
  struct KattisFlags {
    std::vector<std::string> flags;
    const std::string& message;
    const std::string& team;
  } const kattis[] = {
      {{"lang=en"}, english, englishTeam},
      {{"x", "lang=en", "y"}, english, englishTeam},
      {{"lang=en", "lang=ru"}, russian, russianTeam},
      {{"lang=de"}, russian, russianTeam},
      {{"lang=en_US"}, english, englishTeam},
      {{"lang=en-GB"}, english, englishTeam},
      {{"lang=EN_us.UTF-8"}, english, englishTeam},
      {{"lang=english"}, english, englishTeam},
      {{"lang=en", "lang=ru_RU.UTF-8"}, russian, russianTeam},
      // A flag of no language leaves the one before it standing.
      {{"lang=en", "lang=de_DE"}, english, englishTeam},
      {{"lang=en", "lang="}, english, englishTeam},
      {{"xlang=en"}, russian, russianTeam},
  };
  for (const KattisFlags& c : kattis) {
    CaseFolder folder(wrong);
    fs::create_directory(folder.path() / "feedback");
    std::vector<std::string> arguments = {KATTIS_PROGRAM, "input", "answer", "feedback"};
    // Flags follow the three fixed arguments. Each row needs at least one, since flags[0] labels a
    // mismatch below.
    arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
    ChildOutcome run = folder.Run(arguments, wrong);
    EXPECT_EQ(run.exitStatus, 43);
    EXPECT_EQ(Read(folder.path() / "feedback" / "judgemessage.txt"), c.message)
        << c.flags[0];
    EXPECT_EQ(Read(folder.path() / "feedback" / "teammessage.txt"), c.team)
        << c.flags[0];
  }
  // A locale of nullopt leaves EJUDGE_LOCALE unset, which is a different case from the empty
  // string, though Russian is expected for both.
  struct EjudgeLocale {
    std::optional<std::string> locale;
    const std::string& message;
  } const ejudge[] = {
      {"en", english},
      {"en_US.UTF-8", english},
      {"en_GB", english},
      {"English", english},
      {"ru_RU.UTF-8", russian},
      {"Russian", russian},
      // checker_locale = user: ejudge passes "user" for an English team
      // and the language's number for any other.
      {"user", english},
      {"0", english},
      {"1", russian},
      {"2", russian},
      {"de_DE", russian},
      {"", russian},
      {std::nullopt, russian},
  };
  for (const EjudgeLocale& c : ejudge) {
    CaseFolder folder(wrong);
    ChildRequest request;
    // Starts from an empty environment and adds the locale alone, so that a variable set where the
    // tests run does not decide a row.
    request.environment = std::vector<std::string>{};
    if (c.locale) request.environment->push_back("EJUDGE_LOCALE=" + *c.locale);
    ChildOutcome run =
        folder.Run({EJUDGE_PROGRAM, "input", "output", "answer"}, request);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, c.message) << c.locale.value_or("unset");
  }
  // CMS's language is the build's: Russian by default, English when built so.
  struct CmsBuild {
    const char* program;
    // For the English build the note is cut out of english: it begins after englishTeam, and the
    // length is one less than the rest in order to drop the final newline, which is added back at
    // the end of the line.
    std::string message;
  } const cms[] = {
      {CMS_PROGRAM, russianTeam + "ADMIN_MESSAGE: WA Неверный ответ; " + wrong.note + "\n"},
      {CMS_ENGLISH_PROGRAM,
       englishTeam + "ADMIN_MESSAGE: WA Wrong answer; " +
           english.substr(englishTeam.size(), english.size() - englishTeam.size() - 1) + "\n"},
  };
  for (const CmsBuild& c : cms) {
    CaseFolder folder(wrong);
    ChildOutcome run = folder.Run({c.program, "input", "answer", "output"}, ChildRequest());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput, "0.0\n");
    EXPECT_EQ(run.standardError, c.message) << c.program;
  }
}

// A feedback file the judge left in a state no message may go into.
struct FeedbackCase {
  const char* name;
  // Called once the case's files and the empty feedback folder exist; it may move those files as
  // well as add to them.
  void (*prepare)(const fs::path& folder);
  // The name passed as the answer argument. It differs from "answer" where prepare has moved that
  // file into the feedback folder.
  const char* answerName;
  // The contestant's output, on standard input.
  const char* outputName = "output";
};

// In each row something already stands at feedback/judgemessage.txt. A plain write there would
// change a file the run must leave alone, hang, or fail for lack of room.
const FeedbackCase kRefusedFeedback[] = {
    {"SymlinkToTheInput",
     [](const fs::path& folder) {
       // A relative link target is resolved from the link's own folder, so "../input" is the
       // case's input file.
       fs::create_symlink("../input", folder / "feedback/judgemessage.txt");
     },
     "answer"},
    {"HardLinkToTheAnswer",
     [](const fs::path& folder) {
       // A hard link is the same file under a second name: nothing in the path gives it away, and
       // writing to it would overwrite the answer.
       fs::create_hard_link(folder / "answer",
                            folder / "feedback/judgemessage.txt");
     },
     "answer"},
    {"TheAnswerItself",
     [](const fs::path& folder) {
       // Here the answer has no other name, and the run is told to read it from the very place
       // where the message would go.
       fs::rename(folder / "answer", folder / "feedback/judgemessage.txt");
     },
     "feedback/judgemessage.txt"},
    {"SymlinkOutOfTheFolder",
     [](const fs::path& folder) {
       // This file is no part of the test's data, but a write through the link would still change
       // something outside the feedback folder; Snapshot holds its bytes, so that would be seen.
       WriteWholeFile((folder / "elsewhere").c_str(), "the judge's own\n");
       fs::create_symlink("../elsewhere", folder / "feedback/judgemessage.txt");
     },
     "answer"},
    {"FifoWithoutAReader",
     [](const fs::path& folder) {
       // Opening a FIFO to write normally waits until a reader comes, and none does here; the
       // test's timeout keeps such a wait from stopping the whole suite.
       mkfifo((folder / "feedback/judgemessage.txt").c_str(), 0644);
     },
     "answer"},
    {"LinkToAFullDevice",
     [](const fs::path& folder) {
       // /dev/full can be opened, but each write to it fails with "no space left", so a successful
       // open proves nothing about the message.
       fs::create_symlink("/dev/full", folder / "feedback/judgemessage.txt");
     },
     "answer"},
    // The team's output is the evidence of an appeal.
    {"HardLinkToTheOutput",
     [](const fs::path& folder) {
       fs::create_hard_link(folder / "output",
                            folder / "feedback/judgemessage.txt");
     },
     "answer"},
    {"TheOutputItself",
     [](const fs::path& folder) {
       // The output is moved, so outputName follows it and standard input is read from the file at
       // the message's own name.
       fs::rename(folder / "output", folder / "feedback/judgemessage.txt");
     },
     "answer", "feedback/judgemessage.txt"},
};

TEST(KattisTest, FeedbackFileThatCannotTakeTheMessageIsAJudgeError) {
  for (const FeedbackCase& feedbackCase : kRefusedFeedback) {
    CaseFolder folder(AcceptedCase());
    fs::create_directory(folder.path() / "feedback");
    feedbackCase.prepare(folder.path());
    // Taken after prepare, so the link, FIFO or moved file is itself part of what must stay as it
    // was.
    const std::string before = Snapshot(folder.path());
    ChildRequest request;
    request.inputFile = (folder.path() / feedbackCase.outputName).string();
    request.timeout = std::chrono::seconds(10);  // a FIFO must not hold it

    ChildOutcome run = folder.Run(
        {KATTIS_PROGRAM, "input", feedbackCase.answerName, "feedback"},
        request);

    // Never accepted, and no file of the test changed; the judge learns
    // which file failed.
    EXPECT_EQ(run.exitStatus, 1) << feedbackCase.name;
    EXPECT_EQ(Snapshot(folder.path()), before) << feedbackCase.name;
    // Searches for the path instead of comparing the whole text, since the rows may fail for
    // different reasons.
    EXPECT_NE(run.standardError.find("feedback/judgemessage.txt"),
              std::string::npos)
        << feedbackCase.name << ": " << run.standardError;
  }
}

// The judge's message is written first; when the team's then fails, the
// run is a judge error, and no judge's message may still tell a verdict.
struct TeamFailureCase {
  const char* name;
  // As in FeedbackCase, runs after the files and the feedback folder are made, but it blocks the
  // team's file and leaves the judge's name free.
  void (*prepare)(const fs::path& folder);
  // Where the output is found after prepare; standard input is opened from there.
  const char* outputName;
  bool roomForTheCorrection;  // else the files may grow no longer
};

// The first three rows let the judge's message be corrected once the team's has failed. The last
// one blocks the team's file as the first does, but also limits the size of files so that the
// correction cannot be written.
const TeamFailureCase kTeamFailures[] = {
    {"FolderAtItsName",
     [](const fs::path& folder) {
       // A folder cannot be opened as a file for writing, so the team's message fails after the
       // judge's has been stored.
       fs::create_directory(folder / "feedback/teammessage.txt");
     },
     "output", true},
    {"HardLinkToTheOutput",
     [](const fs::path& folder) {
       // Writing the team's message through this name would overwrite the contestant's output, so
       // it must be refused.
       fs::create_hard_link(folder / "output",
                            folder / "feedback/teammessage.txt");
     },
     "output", true},
    {"TheOutputItself",
     [](const fs::path& folder) {
       fs::rename(folder / "output", folder / "feedback/teammessage.txt");
     },
     "feedback/teammessage.txt", true},
    {"NoRoomToCorrectTheJudgesMessage",
     [](const fs::path& folder) {
       fs::create_directory(folder / "feedback/teammessage.txt");
     },
     "output", false},
};

TEST(KattisTest, TeamMessageThatFailsLeavesNoVerdictInTheJudgesMessage) {
  const VerdictCase& wrong = kCases[1];
  // What the judge's file holds after the first, successful write. Its size in bytes is also the
  // file size limit of the last row, so this text just fits and anything longer does not.
  const std::string verdict = wrong.message + "\n" + NoteLine(wrong);
  // The correction is the error line with the earlier verdict below it, and so is longer than the
  // verdict by that whole line.
  const std::string failure =
      "ОШИБКА Невозможно создать файл с результатом проверки "
      "feedback/teammessage.txt\n" + verdict;
  for (const TeamFailureCase& c : kTeamFailures) {
    SCOPED_TRACE(c.name);
    CaseFolder folder(wrong);
    fs::create_directory(folder.path() / "feedback");
    c.prepare(folder.path());
    ChildRequest request;
    request.inputFile = (folder.path() / c.outputName).string();
    // The verdict fits, the longer correction does not.
    if (!c.roomForTheCorrection) request.fileSizeLimit = verdict.size();

    ChildOutcome run =
        folder.Run({KATTIS_PROGRAM, "input", "answer", "feedback"}, request);

    EXPECT_EQ(run.exitStatus, 1);
    // Expected in every row, with or without room for the correction: standard error is the one
    // place where the judge is sure to find the reason.
    EXPECT_EQ(run.standardError, failure);
    fs::path judge = folder.path() / "feedback/judgemessage.txt";
    if (c.roomForTheCorrection) {
      EXPECT_EQ(Read(judge), failure);
    } else {
      // An old verdict that can't be corrected must go: the file would otherwise tell of a wrong
      // answer while the exit status reports a judge error.
      EXPECT_FALSE(fs::exists(judge));
    }
    // Checks the output under the name prepare left it. In the rows where it shares the team's
    // file name or is linked to it, a message written there would show up as changed bytes.
    if (fs::is_regular_file(folder.path() / c.outputName)) {
      EXPECT_EQ(Read(folder.path() / c.outputName), wrong.output);
    }
  }
}

// "stdin" stands for standard input inside the front-ends alone: an
// argument of that name is a file like any other.
TEST(FileNamedStdinTest, IsReadAsTheFileItNames) {
  // Each row puts "stdin" in the place of one file argument, and renamed must be the file that
  // belongs in that place.
  struct StdinCase {
    std::vector<std::string> arguments;
    const char* renamed;  // the file given the name "stdin"
    int status;
  } const cases[] = {
      {{CMS_PROGRAM, "input", "answer", "stdin"}, "output", 0},
      {{EJUDGE_PROGRAM, "input", "stdin", "answer"}, "output", 0},
      {{EJUDGE_PROGRAM, "stdin", "output", "answer"}, "input", 0},
      {{KATTIS_PROGRAM, "stdin", "answer", "feedback"}, "input", 42},
  };
  for (const StdinCase& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.renamed);
    CaseFolder folder(AcceptedCase());
    fs::create_directory(folder.path() / "feedback");
    fs::rename(folder.path() / c.renamed, folder.path() / "stdin");
    ChildRequest request;
    // Standard input holds another path, which must not be the one read.
    request.inputBytes = "120\na1 b1 b2 c2 c1\n";
    // Kattis takes the contestant's output from standard input, so there the real output replaces
    // the decoy; the file named "stdin" in its row is the input.
    if (c.arguments[0] == KATTIS_PROGRAM) request.inputBytes = AcceptedCase().output;

    ChildOutcome run = folder.Run(c.arguments, request);

    EXPECT_EQ(run.exitStatus, c.status);
    // CMS exits with 0 for a rejected output too, so the score is needed to show that the right
    // file was read.
    if (c.arguments[0] == CMS_PROGRAM) {
      EXPECT_EQ(run.standardOutput, "1.0\n");
    } else if (c.arguments[0] == EJUDGE_PROGRAM) {
      EXPECT_EQ(run.standardOutput, "ok\n");
    }
  }
}

TEST(KattisTest, LongerOldFeedbackLeavesNoTail) {
  CaseFolder folder(AcceptedCase());
  fs::create_directory(folder.path() / "feedback");
  // 36 bytes against the 3 of "ok\n": if the new text were written over the old without a cut, 33
  // old bytes would remain after it.
  const std::string old = "WA an older and much longer message\n";
  WriteWholeFile((folder.path() / "feedback/judgemessage.txt").c_str(), old);
  // With a second name it is written where it is, then cut.
  fs::create_hard_link(folder.path() / "feedback/judgemessage.txt",
                       folder.path() / "kept");

  ChildOutcome run = folder.Run({KATTIS_PROGRAM, "input", "answer", "feedback"},
                                AcceptedCase());

  EXPECT_EQ(run.exitStatus, 42);
  EXPECT_EQ(Read(folder.path() / "feedback/judgemessage.txt"), "ok\n");
  // Both names belong to one file, so the second shows the new text as well. Had the message been
  // put in a new file under the first name, "kept" would still hold the old one.
  EXPECT_EQ(Read(folder.path() / "kept"), "ok\n");
}

// The English a judge reads: each comment says what is wrong once, and
// the two faults the Russian calls a path too long are told apart.
TEST(LanguageTest, EnglishVerdictsSayWhatIsWrong) {
  // Builds a path of 1000 cells, one more than the 999 allowed. The other fault, a claimed length
  // of 121 against the answer's 120, has a short path and must get a different comment.
  std::string thousandCells = "120";
  for (int i = 0; i < 1000; ++i) thousandCells += " a1";
  // Only the first line is expected here, without a note. The same kind of fault is judged by
  // whose file it is in: -99999 in the output is a presentation error, while 99999 in the answer
  // is a failure marked "(answer)".
  struct EnglishCase {
    std::string output;
    std::string answer;
    std::string message;
  } const cases[] = {
      {"121 a1 b1 c1", "120",
       "WA Wrong answer the claimed length is above the jury's answer"},
      {thousandCells, "120", "WA Wrong answer the path has more than 999 cells"},
      {"110 a1 b1 c1", "120",
       "WA Wrong answer The claimed length is not the path's real length"},
      {"120 a1 b0 c1", "120",
       "PE Wrong output format a cell from a1 to z9 was expected"},
      {"-99999 a1", "120",
       "PE Wrong output format Number out of range (an integer from -32768 "
       "to 32767 was expected)"},
      {std::string(300, '1'), "120",
       "PE Wrong output format A word in the file is too long"},
      {"120 a1 b1 c1", "130",
       "ERROR a valid path is shorter than the jury's answer"},
      {"120 a1 b1 c1", "99999", "ERROR Number out of range (an integer from "
       "-32768 to 32767 was expected) (answer)"},
  };
  for (const EnglishCase& c : cases) {
    // A copy, so that the shared row in kCases keeps its own output and answer.
    VerdictCase verdictCase = AcceptedCase();
    verdictCase.output = c.output;
    verdictCase.answer = c.answer;
    CaseFolder folder(verdictCase);
    fs::create_directory(folder.path() / "feedback");
    folder.Run({KATTIS_PROGRAM, "input", "answer", "feedback", "lang=en"},
               verdictCase);
    std::string judge = Read(folder.path() / "feedback" / "judgemessage.txt");
    // Compares the first line alone, because a note for the jury may follow it. The label is cut
    // to 20 characters, since the longest output here has over 3000.
    EXPECT_EQ(judge.substr(0, judge.find('\n')), c.message) << c.output.substr(0, 20);
    // The same words from testlib's front-end, after testlib's own.
    ChildOutcome testlib =
        folder.Run({TESTLIB_ENGLISH_PROGRAM, "input", "output", "answer"}, ChildRequest());
    // Picks testlib's word from the prefix of the expected message; a text beginning with neither
    // "WA " nor "PE " is a failure.
    const std::string word = c.message.starts_with("WA ")   ? "wrong answer "
                             : c.message.starts_with("PE ") ? "wrong output format "
                                                            : "FAIL ";
    // The message comes whole after testlib's word, prefix included, as in "wrong answer WA Wrong
    // answer ...", and the comparison leaves no room for a note line.
    EXPECT_EQ(testlib.standardError, word + c.message + "\n") << c.output.substr(0, 20);
  }
}

struct UsageCase {
  const char* program;
  std::vector<std::string> arguments;
  // The child's whole environment for the row; left empty, it asks for no language.
  std::vector<std::string> environment;
  int status;
  // False for ejudge, whose messages go to standard output; the other programs in the table use
  // standard error.
  bool onStandardError;
  std::string message;
};

// Covers too few arguments, too many, an empty folder name and an option without its value. The
// status is each protocol's own for a failure: 1 for Kattis and CMS, 6 for ejudge, 3 for testlib.
TEST(UsageTest, AWrongCommandLineIsAFailureNamingTheRightOneInItsLanguage) {
  const std::string russian =
      "ОШИБКА Тестирующая программа должна вызываться со следующими "
      "параметрами: ";
  const std::string english =
      "ERROR The checker must be called with the following arguments: ";
  const std::string kattisRussian =
      "diepath-check-kattis <входной файл> <файл ответа> <папка отзывов> "
      "[<аргумент>...] < <выходной файл>";
  // The language must be settled before the usage text is reported: "lang=en" after an empty
  // folder name still gives the English text, and so does EJUDGE_LOCALE=user with a file missing.
  const UsageCase cases[] = {
      {KATTIS_PROGRAM, {"input", "answer"}, {}, 1, true,
       russian + kattisRussian},
      // An empty folder name would put the feedback at the root.
      {KATTIS_PROGRAM, {"input", "answer", ""}, {}, 1, true,
       russian + kattisRussian},
      {KATTIS_PROGRAM, {"input", "answer", "", "lang=en"}, {}, 1, true,
       english +
           "diepath-check-kattis <input file> <answer file> <feedback "
           "directory> [<argument>...] < <output file>"},
      {CMS_PROGRAM, {"input", "answer", "output", "extra"}, {}, 1, true,
       russian + "diepath-check-cms <входной файл> <файл ответа> <выходной файл>"},
      {CMS_ENGLISH_PROGRAM, {"input"}, {}, 1, true,
       english + "diepath-check-cms-en <input file> <answer file> <output file>"},
      {EJUDGE_PROGRAM, {"input", "output"}, {}, 6, false,
       russian +
           "diepath-check-ejudge <входной файл> <выходной файл> <файл ответа> "
           "[<аргумент>...]"},
      {EJUDGE_PROGRAM, {"input", "output"}, {"EJUDGE_LOCALE=user"}, 6, false,
       english +
           "diepath-check-ejudge <input file> <output file> <answer file> "
           "[<argument>...]"},
      // After testlib's word for a failure.
      {TESTLIB_PROGRAM, {"input", "output", "answer", "--group"}, {}, 3, true,
       "FAIL " + russian +
           "diepath-check-testlib [--testset <набор тестов>] [--group "
           "<группа>] <входной файл> <выходной файл> <файл ответа> [<файл "
           "результата> [-appes]]"},
      {TESTLIB_ENGLISH_PROGRAM, {"input", "output"}, {}, 3, true,
       "FAIL " + english +
           "diepath-check-testlib [--testset <test set>] [--group <group>] "
           "<input file> <output file> <answer file> [<result file> "
           "[-appes]]"},
  };
  for (const UsageCase& usageCase : cases) {
    SCOPED_TRACE(usageCase.program);
    CaseFolder folder(AcceptedCase());
    const std::string before = Snapshot(folder.path());
    ChildRequest request;
    // Gives every program an open standard input, so that Kattis fails because of its command line
    // and not because of a closed descriptor.
    request.inputFile = (folder.path() / "output").string();
    request.environment = usageCase.environment;
    std::vector<std::string> arguments = {usageCase.program};
    arguments.insert(arguments.end(), usageCase.arguments.begin(),
                     usageCase.arguments.end());

    ChildOutcome run = folder.Run(arguments, request);

    EXPECT_EQ(run.exitStatus, usageCase.status);
    EXPECT_EQ(usageCase.onStandardError ? run.standardError
                                        : run.standardOutput,
              usageCase.message + "\n");
    // A refused command line leaves no trace in the folder, neither a message file nor a result
    // file.
    EXPECT_EQ(Snapshot(folder.path()), before);
  }
}

TEST(VersionTest, VersionAloneNamesTheProgramAndTheRelease) {
  // The programs are given by path, and each must print a name equal to its own file name, so
  // renaming a binary means changing the name it passes to StartFrontEnd too.
  for (const char* program :
       {KATTIS_PROGRAM, CMS_PROGRAM, CMS_ENGLISH_PROGRAM, EJUDGE_PROGRAM,
        TESTLIB_PROGRAM}) {
    SCOPED_TRACE(program);
    CaseFolder folder(AcceptedCase());
    ChildOutcome run = folder.Run({program, "--version"}, AcceptedCase());
    EXPECT_EQ(run.exitStatus, 0);
    // CHECKER_VERSION has to be a string literal, as it is joined here with the literals on both
    // sides. Comparing the whole stream also shows that no verdict follows, although an accepted
    // output is waiting on standard input.
    EXPECT_EQ(run.standardOutput,
              fs::path(program).filename().string() + " " CHECKER_VERSION "\n");
    EXPECT_EQ(run.standardError, "");
  }
}

}  // namespace
