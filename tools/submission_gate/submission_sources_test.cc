/*
 * Checks how commands are split and filled, how an "EXT=COMMAND" text is read, and which files of
 * a folder become submissions. The first two tests work on strings alone. Those of
 * SubmissionFolderTest put real files into a scratch folder and compare what FindSubmissions makes
 * of them; the contents do not matter, since it goes by names and kinds of entry.
 */
#include "tools/submission_gate/submission_sources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/scratch_folder.h"
#include "util/whole_file.h"

namespace {

using Words = std::vector<std::string>;

TEST(SubmissionSourcesTest, CommandsAreWordsThatPathsFillWhole) {
  // The paths hold blanks, a semicolon, "$(x)" and a placeholder's own text, so a value that was
  // split again, expanded or filled twice would show in the words.
  const Placeholders paths{"/s p/a;b.cc", "/s p/{source} $(x)", "/top dir"};
  struct Case {
    const char* command;
    Words words;
  };
  const Case cases[] = {
      {"g++ -O2  -o {program}\t{source}",
       {"g++", "-O2", "-o", "/s p/{source} $(x)", "/s p/a;b.cc"}},
      {"cc -I{submissions} -DX={source},{program}",
       {"cc", "-I/top dir", "-DX=/s p/a;b.cc,/s p/{source} $(x)"}},
      {"python3 {source}", {"python3", "/s p/a;b.cc"}},
      {"{prog} {source", {"{prog}", "{source"}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(Filled(SplitCommand(c.command), paths), c.words);
  }
}

TEST(SubmissionSourcesTest, ALanguageIsAnExtensionAndACommand) {
  struct Case {
    const char* text;
    bool valid;
    const char* extension;
    Words run;
  };
  // Refused are a missing "=", an empty extension, a command without a word, which "rb=  " also
  // is, and an extension with a slash or an inner dot. One dot in front is dropped.
  const Case cases[] = {
      {"rb=ruby {source}", true, "rb", {"ruby", "{source}"}},
      {".sh=sh -e {source}", true, "sh", {"sh", "-e", "{source}"}},
      {"kt=java=x {source}", true, "kt", {"java=x", "{source}"}},
      {"=ruby {source}", false, "", {}},
      {"rb=", false, "", {}},
      {"rb=  ", false, "", {}},
      {"rb", false, "", {}},
      {"a/b=x", false, "", {}},
      {"tar.gz=x", false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LanguageCommands language;
    // Fatal on a mismatch, since the checks below read what only an accepted text fills in.
    ASSERT_EQ(ParseLanguage(c.text, &language), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(language.extensions, Words{c.extension});
    EXPECT_TRUE(language.build.empty());
    EXPECT_EQ(language.run, c.run);
  }
}

class SubmissionFolderTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test's body from running, so nothing is put below an empty
  // path.
  void SetUp() override { ASSERT_FALSE(scratch_.path().empty()) << scratch_.error(); }

  // Makes the folders on the way, so a name like "wrong_answer/multi/main.cc" also gives a folder
  // inside a verdict's folder.
  void Put(const std::string& name) {
    const std::string path = scratch_.File(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(WriteWholeFile(path.c_str(), "x\n"));
  }

  // The outcome stands beside the name, so a submission filed under the wrong one shows even when
  // the order is right.
  std::vector<std::string> Names(const SubmissionsFound& found) {
    std::vector<std::string> names;
    for (const Submission& submission : found.submissions)
      names.push_back(std::string(OutcomeFolder(submission.expected)) + " " +
                      submission.name);
    return names;
  }

  // Each test gets a fixture of its own, and with it its own scratch folder object.
  ScratchFolder scratch_{"submission-sources"};
};

TEST_F(SubmissionFolderTest, EachVerdictFolderGivesItsSourcesInOrder) {
  // Put in no particular order, so that the order found is FindSubmissions' own work.
  for (const char* name : {"die_model.h", "wrong_answer/greedy.py", "wrong_answer/b.c",
                           "wrong_answer/notes.txt", "run_time_error/crash.cpp",
                           "time_limit_exceeded/slow.cxx", "accepted/z.cc", "accepted/a.cc",
                           "partially_accepted/p.cc", "wrong_answer/multi/main.cc"})
    Put(name);
  const SubmissionsFound found =
      FindSubmissions(scratch_.path(), DefaultLanguages(), LanguageEnglish);
  EXPECT_EQ(found.error, "");
  EXPECT_EQ(Names(found),
            (Words{"accepted accepted/a.cc", "accepted accepted/z.cc",
                   "wrong_answer wrong_answer/b.c", "wrong_answer wrong_answer/greedy.py",
                   "time_limit_exceeded time_limit_exceeded/slow.cxx",
                   "run_time_error run_time_error/crash.cpp"}));
  // Skipped entries keep the order of the walk, by name, and not that of the verdicts. The header
  // at the top is missing since only folders are looked at there, and multi/ is named without
  // being entered.
  EXPECT_EQ(found.skipped, (Words{"partially_accepted/: not a verdict's folder",
                                  "wrong_answer/multi: not a file",
                                  "wrong_answer/notes.txt: no language for its extension"}));
  for (const Submission& submission : found.submissions)
    EXPECT_EQ(submission.source, scratch_.File(submission.name));
}

TEST_F(SubmissionFolderTest, ALanguageGivenComesBeforeTheDefaults) {
  Put("accepted/a.py");
  Put("accepted/b.txt");
  GateLanguages languages = DefaultLanguages();
  LanguageCommands pypy, text;
  ASSERT_TRUE(ParseLanguage("py=pypy3 {source}", &pypy));
  ASSERT_TRUE(ParseLanguage("txt=cat {source}", &text));
  languages.others = {pypy, text};
  // The languages must live as long as what is found here, whose submissions point to them.
  const SubmissionsFound found = FindSubmissions(scratch_.path(), languages, LanguageEnglish);
  // The defaults know "py" but not "txt": one file shows that a given language wins, the other
  // that it adds an extension.
  ASSERT_EQ(found.submissions.size(), 2u);
  EXPECT_EQ(found.submissions[0].language->run, (Words{"pypy3", "{source}"}));
  EXPECT_EQ(found.submissions[1].language->run, (Words{"cat", "{source}"}));
  EXPECT_TRUE(found.skipped.empty());
}

TEST_F(SubmissionFolderTest, AFolderThatCannotBeReadIsSaid) {
  // A missing folder must come back as an error text, not as an exception or an empty success.
  const SubmissionsFound found =
      FindSubmissions(scratch_.File("absent"), DefaultLanguages(), LanguageEnglish);
  EXPECT_NE(found.error, "");
  EXPECT_TRUE(found.submissions.empty());
}

}  // namespace
