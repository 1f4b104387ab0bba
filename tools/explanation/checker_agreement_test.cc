// The solver's answers, judged by the checker: what the jury gets from the
// tools must be what the checker accepts. The checker runs in process on the
// in-memory platform; a few tests go through the real binary as well.

#include <gtest/gtest.h>

#include <string>

#include "framework/reading_rules.h"
#include "framework/text.h"
#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/case_generator.h"
#include "tools/explanation/checker_in_process.h"
#include "tools/jury_kit/seeded_random.h"
#include "util/whole_file.h"

namespace {

struct Judgement {
  int64_t answerOffset;
  int exitStatus;
  TextView console;
  const char* line;  // the verdict in process, in UTF-8
};

// The solver's length as the answer is accepted; one more means the jury
// missed a shorter path; one less means the path is too long.
const Judgement kJudgements[] = {
    {0, 0, "ok  \r\n"_cp866, "ok"},
    {1, 5, "ОШИБКА Ого! \r\n"_cp866, "ОШИБКА Ого!"},
    {-1, 1, "WA Неверный ответ слишком длинный путь \r\n"_cp866,
     "WA Неверный ответ слишком длинный путь"},
};

struct FaceRange {
  int32_t lowest;
  int32_t highest;
};
constexpr FaceRange kFaceRanges[] = {
    {1, 100}, {0, 3}, {-32, 32}, {-5, 60}, {100, 32767}, {-1, 32767}};

std::string Text(TextView view) { return std::string(view.data, view.length); }

CheckerVerdict JudgeInProcess(const std::string& input, const std::string& output,
                              const std::string& answer) {
  CheckFiles files;
  const std::string* contents[CheckFiles::kCount] = {&input, &output, &answer};
  const char* names[CheckFiles::kCount] = {"input.txt", "output.txt", "answer.txt"};
  for (int i = 0; i < CheckFiles::kCount; ++i) {
    files.names[i] = names[i];
    files.contents[i] = *contents[i];
  }
  return RunCheckerOn(files);
}

// The round's test and the solver's path, when the generator made one.
bool MakeRound(uint64_t round, SeededRandom& random, std::string* input,
               std::string* output, int64_t* length) {
  GeneratorSettings settings;
  settings.seed = round;
  settings.area.letterCount = static_cast<int32_t>(random.Between(1, 26));
  settings.area.digitCount =
      static_cast<int32_t>(random.Between(settings.area.letterCount == 1 ? 2 : 1, 9));
  const FaceRange faces = kFaceRanges[random.Between(0, std::size(kFaceRanges) - 1)];
  settings.lowestFace = faces.lowest;
  settings.highestFace = faces.highest;
  DieCase test;
  DiePath solution;
  if (GenerateCase(settings, &test, &solution) != GenerateMade) return false;
  *input = FormatCaseInput(test);
  *output = FormatContestantOutput(solution);
  *length = solution.length;
  return true;
}

// Rounds come in shards so that a parallel test run spreads them out.
constexpr uint64_t kShards = 3;
constexpr uint64_t kRoundsPerShard = 500;

class CheckerAgreementTest : public testing::TestWithParam<uint64_t> {};

TEST_P(CheckerAgreementTest, CheckerJudgesSolvedTestsAsTheSolverSays) {
  SeededRandom random(GetParam());
  int32_t judged = 0;
  const uint64_t firstRound = GetParam() * kRoundsPerShard;
  for (uint64_t round = firstRound; round < firstRound + kRoundsPerShard; ++round) {
    std::string input, output;
    int64_t length = 0;
    if (!MakeRound(round, random, &input, &output, &length)) continue;
    SCOPED_TRACE(testing::Message() << "round " << round << "\ninput:\n"
                                    << input << "output:\n" << output);
    for (const Judgement& judgement : kJudgements) {
      const int64_t answer = length + judgement.answerOffset;
      // An answer the checker could not read tells nothing about the path.
      if (!FitsInteger(answer)) continue;
      CheckerVerdict verdict = JudgeInProcess(input, output, FormatAnswer(answer));
      EXPECT_EQ(verdict.exitStatus, judgement.exitStatus) << "answer " << answer;
      EXPECT_EQ(verdict.Line(LanguageRussian), judgement.line) << "answer " << answer;
      ++judged;
    }
    if (HasFailure()) return;
  }
  // Guards the loop itself: a generator that gave up on every round would
  // otherwise pass unseen.
  EXPECT_GT(judged, 1000);
}

// The binary reads real files through the real platform; it must judge the
// first rounds as the run in process does.
TEST(CheckerBinaryAgreementTest, BinaryJudgesSolvedTestsAlike) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path().empty()) << scratch.error();
  const std::string inputName = scratch.File("input.txt");
  const std::string outputName = scratch.File("output.txt");
  const std::string answerName = scratch.File("answer.txt");
  SeededRandom random(0);
  int32_t judged = 0;
  for (uint64_t round = 0; judged < 6 && round < kRoundsPerShard; ++round) {
    std::string input, output;
    int64_t length = 0;
    if (!MakeRound(round, random, &input, &output, &length)) continue;
    SCOPED_TRACE(testing::Message() << "round " << round << "\ninput:\n"
                                    << input << "output:\n" << output);
    ASSERT_TRUE(WriteWholeFile(inputName.c_str(), input));
    ASSERT_TRUE(WriteWholeFile(outputName.c_str(), output));
    for (const Judgement& judgement : kJudgements) {
      const int64_t answer = length + judgement.answerOffset;
      if (!FitsInteger(answer)) continue;
      ASSERT_TRUE(WriteWholeFile(answerName.c_str(), FormatAnswer(answer)));
      ChildOutcome run = RunCommand({CHECK_PROGRAM, inputName, outputName, answerName});
      EXPECT_EQ(run.exitStatus, judgement.exitStatus) << "answer " << answer;
      EXPECT_EQ(run.standardOutput, Text(judgement.console)) << "answer " << answer;
      ++judged;
    }
  }
  EXPECT_GE(judged, 6);
}

INSTANTIATE_TEST_SUITE_P(Shards, CheckerAgreementTest, testing::Range<uint64_t>(0, kShards));

}  // namespace
