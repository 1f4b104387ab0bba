// diepath-gen [--seed S] [--letters N] [--digits M] [--min-face A]
//     [--max-face B] INPUT ANSWER
// diepath-gen --count N [--seed S] DIRECTORY
// A random test and its optimal length, or a whole set of them; the same
// options give the same files on every machine.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "die_path/check_die_path.h"
#include "framework/reading_rules.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/case_generator.h"
#include "tools/jury_kit/case_kind_names.h"
#include "tools/jury_kit/closed_pipes.h"
#include "tools/jury_kit/command_line.h"
#include "tools/jury_kit/file_identity.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/progress.h"
#include "tools/jury_kit/test_file.h"
#include "tools/jury_kit/test_set_record.h"
#include "tools/jury_kit/tool_file.h"
#include "tools/jury_kit/tool_texts.h"
#include "util/whole_file.h"

namespace {

constexpr int kStatusFailed = 1;
constexpr int64_t kMostSetCases = 999;

const ToolSyntax kSyntax = {
    "diepath-gen", texts::kGenArguments,
    texts::kGenPurpose,
    1, 2};

struct FileToWrite {
  std::string name;
  std::string contents;
};

// Each file through the one writer, never over one written before it, so
// a link from one name of the set to another is refused.
int WriteAll(const std::vector<FileToWrite>& files,
             platform::LinkRule links = platform::LinksFollowed) {
  ToolFiles written;
  for (const FileToWrite& file : files) {
    platform::FileIdentity identity;
    if (!WriteToolFile(kSyntax.tool, file.name, file.contents, written, &identity, links))
      return kStatusFailed;
    written.Add(identity);
  }
  return 0;
}

// Says which files of the folder the new set changes: another set's test
// there with other bytes, or one made by hand, never goes without a word.
void SayWhatChanges(const std::vector<FileToWrite>& files) {
  for (const FileToWrite& file : files) {
    std::error_code error;
    // Only a plain file is read: a FIFO would hold the tool.
    std::string old;
    const std::filesystem::file_type type =
        std::filesystem::symlink_status(file.name, error).type();
    if (type == std::filesystem::file_type::symlink)
      Complain(kSyntax.tool, file.name + Say(texts::kALinkReplacedByThe));
    else if (type == std::filesystem::file_type::regular &&
             ReadWholeFile(file.name.c_str(), &old) && old != file.contents)
      Complain(kSyntax.tool, file.name + Say(texts::kAnEarlierFileWithOther));
  }
}

// The tests an earlier set recorded that the new one does not write again
// would stand beside it as if they were its own; they go. Nothing the
// record does not name is touched: hand-made tests stay.
int RemoveStaleTests(const char* directory, const std::string& oldRecord,
                     const std::vector<FileToWrite>& files) {
  std::vector<std::string> stale;
  for (const std::string& name : RecordedFileNames(oldRecord)) {
    const bool inNewSet = std::any_of(files.begin(), files.end(), [&](const FileToWrite& file) {
      return std::filesystem::path(file.name).filename() == name;
    });
    std::error_code error;
    const std::string path = (std::filesystem::path(directory) / name).string();
    if (!inNewSet && std::filesystem::symlink_status(path, error).type() !=
                         std::filesystem::file_type::not_found)
      stale.push_back(path);
  }
  std::sort(stale.begin(), stale.end());
  stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
  for (const std::string& path : stale) {
    std::error_code error;
    // Removes the name only: a link goes, never what it leads to.
    if (!std::filesystem::remove(path, error)) {
      Complain(kSyntax.tool, path +
                                 Say(texts::kCouldNotRemoveATest) +
                                 error.message() + ")");
      return kStatusFailed;
    }
    Complain(kSyntax.tool, path + Say(texts::kATestOfTheEarlier));
  }
  return 0;
}

std::string Numbered(int64_t number, int64_t count) {
  std::string text = std::to_string(number);
  const size_t width = std::max<size_t>(2, std::to_string(count).size());
  return std::string(width - std::min(width, text.size()), '0') + text;
}

// gen's command that writes test index of the set alone.
std::string RemakingCommand(uint64_t seed, int32_t index, const std::string& stem) {
  return std::string(kSyntax.tool) + " --seed " + std::to_string(seed) + " --set-test " +
         std::to_string(index) + " " + stem + ".in " + stem + ".ans";
}

int WriteSet(uint64_t seed, int64_t count, const char* directory) {
  std::vector<FileToWrite> files;
  std::vector<RecordedTest> recorded;
  Progress progress(kSyntax.tool, count);
  for (int32_t index = 1; index <= count; ++index) {
    DieCase test;
    DiePath solution;
    // Every kind's draws are built to fit; this is the last guard.
    if (!GenerateSetCase(seed, index, &test, &solution)) {
      progress.Finish();
      Complain(kSyntax.tool, Say(texts::kTestNumbered) + std::to_string(index) +
                                 Say(texts::kNoAttemptGaveAReadable));
      return kStatusFailed;
    }
    const std::string name = Numbered(index, count);
    const std::string stem = (std::filesystem::path(directory) / name).string();
    files.push_back({stem + ".in", FormatCaseInput(test)});
    files.push_back({stem + ".ans", FormatAnswer(solution.length)});
    recorded.push_back({name + ".in", name + ".ans", CaseKindName(KindOfSetCase(index)),
                        RemakingCommand(seed, index, name)});
    progress.Show(index);
  }
  progress.Finish();
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error || !std::filesystem::is_directory(directory)) {
    Complain(kSyntax.tool, std::string(directory) +
                               Say(texts::kCouldNotMakeTheFolder) +
                               (error ? " (" + error.message() + ")" : std::string()));
    return kStatusFailed;
  }
  const std::string recordName =
      (std::filesystem::path(directory) / kTestSetRecordName).string();
  // Read only from a plain file, and bounded: a FIFO would hold the tool.
  std::string oldRecord;
  if (std::filesystem::symlink_status(recordName, error).type() ==
          std::filesystem::file_type::regular &&
      ReadTestFile(recordName.c_str(), &oldRecord) != BoundedReadWhole)
    oldRecord.clear();
  SayWhatChanges(files);
  files.push_back(
      {recordName, FormatTestSetRecord(std::string(kSyntax.tool) + " --count " +
                                           std::to_string(count) + " --seed " +
                                           std::to_string(seed) +
                                           ": test files, kind, the command that remakes it",
                                       recorded)});
  // A copy made with hard links (cp -al) or a link to a jury's own file
  // keeps its bytes: the set's names get files of their own.
  int status = WriteAll(files, platform::LinksReplaced);
  return status != 0 ? status : RemoveStaleTests(directory, oldRecord, files);
}

std::string FaultOf(GenerateOutcome outcome, const GeneratorSettings& settings) {
  switch (outcome) {
    case GenerateMade:
      break;
    case GenerateLowestFaceTooHigh:
      return "--min-face " + std::to_string(settings.lowestFace) +
             Say(texts::kAPathHasAtLeast) +
             std::to_string(kIntegerHighest) + Say(texts::kTakeAtMost) +
             std::to_string(kIntegerHighest / 2);
    case GenerateHighestFaceTooLow:
      return "--max-face " + std::to_string(settings.highestFace) +
             Say(texts::kAPathOf998Cells) +
             std::to_string(kIntegerLowest) + Say(texts::kTakeAtLeast) +
             std::to_string(kIntegerLowest / (kMaxPathCells - 1));
    case GenerateNoReadableOptimum:
      return Say(texts::kInAttempts) + std::to_string(kGenerateAttempts) +
             Say(texts::kAttemptsTheLeastLengthNever) +
             std::to_string(kIntegerLowest) + ".." + std::to_string(kIntegerHighest) +
             Say(texts::kNarrowTheFacesRangeMin);
  }
  return std::string();
}

}  // namespace

int main(int argc, char** argv) {
  SurviveClosedPipes();
  int64_t seed = 1;
  int64_t letters = kLetterCount;
  int64_t digits = kDigitCount;
  int64_t lowestFace = 1;
  int64_t highestFace = 100;
  int64_t count = 0;
  bool countGiven = false;
  int64_t setTest = 0;
  bool setTestGiven = false;
  bool placementGiven[4] = {};
  const ToolOption options[] = {
      {"--seed", "S", texts::kGenSeedHelp, 0, INT64_MAX, &seed},
      {"--count", "N", texts::kGenCountHelp, 1, kMostSetCases, &count,
       nullptr, &countGiven},
      {"--set-test", "K", texts::kGenSetTestHelp, 1,
       kMostSetCases, &setTest, nullptr, &setTestGiven},
      {"--letters", "N", texts::kGenLettersHelp,
       1, kLetterCount, &letters, nullptr, &placementGiven[0]},
      {"--digits", "M", texts::kGenDigitsHelp,
       1, kDigitCount, &digits, nullptr, &placementGiven[1]},
      {"--min-face", "A", texts::kGenMinFaceHelp,
       kIntegerLowest, kIntegerHighest, &lowestFace, nullptr, &placementGiven[2]},
      {"--max-face", "B", texts::kGenMaxFaceHelp,
       kIntegerLowest, kIntegerHighest, &highestFace, nullptr, &placementGiven[3]},
  };
  ParsedCommandLine parsed = ParseCommandLine(kSyntax, options, argc, argv);
  int status = 0;
  if (!ProceedWith(kSyntax, parsed, &status)) return status;

  if (countGiven || setTestGiven) {
    if (countGiven && setTestGiven) {
      Complain(kSyntax.tool, Say(texts::kSetTestDoesNotGo));
      return kStatusUsage;
    }
    for (int i = 0; i < 4; ++i) {
      if (placementGiven[i]) {
        Complain(kSyntax.tool, std::string(options[3 + i].name) +
                                   Say(texts::kDoesNotGoWith) +
                                   (countGiven ? "--count" : "--set-test") +
                                   Say(texts::kASetChoosesItsOwn));
        return kStatusUsage;
      }
    }
    if (setTestGiven) {
      if (parsed.arguments.size() != 2) {
        Complain(kSyntax.tool, Say(texts::kTwoArgumentsAreNeededINPUT));
        return kStatusUsage;
      }
      DieCase test;
      DiePath solution;
      if (!GenerateSetCase(static_cast<uint64_t>(seed), static_cast<int32_t>(setTest), &test,
                           &solution)) {
        Complain(kSyntax.tool, Say(texts::kTestNumbered) + std::to_string(setTest) +
                                   Say(texts::kNoAttemptGaveAReadable));
        return kStatusFailed;
      }
      return WriteAll({{parsed.arguments[0], FormatCaseInput(test)},
                       {parsed.arguments[1], FormatAnswer(solution.length)}});
    }
    if (parsed.arguments.size() != 1) {
      Complain(kSyntax.tool, Say(texts::kCountTakesOneArgumentThe));
      return kStatusUsage;
    }
    return WriteSet(static_cast<uint64_t>(seed), count, parsed.arguments[0]);
  }

  if (parsed.arguments.size() != 2) {
    Complain(kSyntax.tool, Say(texts::kTwoArgumentsAreNeededINPUT));
    return kStatusUsage;
  }
  if (lowestFace > highestFace) {
    Complain(kSyntax.tool, "--min-face " + std::to_string(lowestFace) +
                               Say(texts::kIsAboveMaxFace) +
                               std::to_string(highestFace));
    return kStatusUsage;
  }
  const char* inputName = parsed.arguments[0];
  const char* answerName = parsed.arguments[1];
  if (SameFile(inputName, answerName)) {
    Complain(kSyntax.tool, std::string(Say(texts::kINPUTAndANSWERAreThe)) +
                               inputName);
    return kStatusUsage;
  }

  GeneratorSettings settings;
  settings.seed = static_cast<uint64_t>(seed);
  settings.area = PlacementArea{static_cast<int32_t>(letters),
                                static_cast<int32_t>(digits)};
  settings.lowestFace = static_cast<int32_t>(lowestFace);
  settings.highestFace = static_cast<int32_t>(highestFace);
  DieCase test;
  DiePath solution;
  GenerateOutcome outcome = GenerateCase(settings, &test, &solution);
  if (outcome != GenerateMade) {
    Complain(kSyntax.tool, FaultOf(outcome, settings));
    // Faces no test can have are a wrong command line; a draw that never
    // fit is the generator's failure.
    return outcome == GenerateNoReadableOptimum ? kStatusFailed : kStatusUsage;
  }
  return WriteAll({{inputName, FormatCaseInput(test)},
                   {answerName, FormatAnswer(solution.length)}});
}
