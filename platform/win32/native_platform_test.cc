#include "platform/win32/native_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_identities.h"
#include "platform/writer_hook.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The test's folder, for the writer hooks below.
fs::path swapFolder;

// The real Win32 files and process over a fresh folder of the test's own.
class Win32PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              (L"win32_platform_test_" +
               std::to_wstring(GetCurrentProcessId()));
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    ASSERT_TRUE(fs::create_directory(folder_));
    swapFolder = folder_;
  }
  void TearDown() override {
    SetWriterHookForTests(nullptr);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // The \\?\ form, for paths the test itself makes too long for plain calls.
  static std::wstring Long(const fs::path& path) {
    return L"\\\\?\\" + path.wstring();
  }

  std::wstring Make(const std::wstring& name, const std::string& bytes) {
    std::wstring path = (folder_ / name).wstring();
    HANDLE file = CreateFileW(Long(path).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
              nullptr);
    CloseHandle(file);
    return path;
  }

  // The process as if started with these arguments, each quoted.
  void Start(std::initializer_list<std::wstring> arguments) {
    std::wstring line = L"diepath-check.exe";
    for (const std::wstring& argument : arguments)
      line += L" \"" + argument + L"\"";
    process_->Open(line.c_str());
  }

  // The handle, or kNoFile however the open failed.
  FileHandle Open(const FileName& path) {
    FileHandle file = kNoFile;
    if (files_->OpenReadOnly(path, &file) != OpenOk) return kNoFile;
    return file;
  }

  // Everything Read delivers, or "(no file)".
  std::string ReadWhole(const FileName& path) {
    FileHandle file = Open(path);
    if (file == kNoFile) return "(no file)";
    std::string bytes;
    char buffer[7];
    size_t length = 0;
    while (files_->Read(file, buffer, sizeof buffer, &length) == ReadOk)
      bytes.append(buffer, length);
    files_->Close(file);
    return bytes;
  }

  fs::path folder_;
  // Too big for the stack with their path buffers.
  std::unique_ptr<Win32Process> process_ = std::make_unique<Win32Process>();
  std::unique_ptr<Win32Files> files_ =
      std::make_unique<Win32Files>();
};

TEST_F(Win32PlatformTest, ArgumentIsCodePage866AndOpensItsWholeName) {
  // Cyrillic the code page has, é and an emoji it lacks.
  std::wstring path = Make(L"\x0432\x0445\x043E\x0434_\x00E9\xD83D\xDE00.txt",
                           "a1 c1\r\n");
  Start({path, L"b", L"c"});
  ASSERT_EQ(process_->ArgumentCount(), 3);
  std::string shown = process_->Argument(0);
  EXPECT_EQ(shown.substr(shown.size() - 11), "\xA2\xE5\xAE\xA4_??.txt");
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "a1 c1\r\n");
  // The same text from anywhere else names a file that is not there.
  EXPECT_EQ(ReadWhole(shown.c_str()), "(no file)");
  // The whole name travels with its text, wherever the text is copied.
  EXPECT_EQ(ReadWhole(FileName(shown.c_str(), process_->ArgumentName(0).wide)),
            "a1 c1\r\n");
  EXPECT_STREQ(process_->Argument(2), "c");
}

TEST_F(Win32PlatformTest, NameLongerThanMaxPathOpensWhole) {
  fs::path deep = folder_;
  for (int i = 0; i < 8; ++i)
    deep /= std::wstring(40, static_cast<wchar_t>(L'a' + i));
  ASSERT_TRUE(fs::create_directories(Long(deep)));
  std::wstring path = Make((deep / L"output.txt").wstring(), "120\r\n");
  ASSERT_GT(path.size(), size_t{MAX_PATH});
  Start({path, path, path, path + L".result"});
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "120\r\n");
  // A relative name of that length too.
  ASSERT_TRUE(SetCurrentDirectoryW(folder_.c_str()));
  std::string relative;
  for (int i = 0; i < 100; ++i) relative += ".\\";
  relative += (deep / L"output.txt").lexically_relative(folder_).string();
  EXPECT_EQ(ReadWhole(relative.c_str()), "120\r\n");
  EXPECT_TRUE(files_->WriteResultFile(process_->ArgumentName(3), "x\r\n", 3));
  EXPECT_EQ(ReadWhole(process_->ArgumentName(3)), "x\r\n");
  SetCurrentDirectoryW(fs::temp_directory_path().c_str());
  // Too long for the folder's removal, so taken down here.
  DeleteFileW(Long(path).c_str());
  DeleteFileW(Long(path + L".result").c_str());
  for (; deep != folder_; deep = deep.parent_path())
    RemoveDirectoryW(Long(deep).c_str());
}

TEST_F(Win32PlatformTest, DirectoriesAndMissingNamesDoNotOpen) {
  fs::create_directory(folder_ / L"folder");
  Start({(folder_ / L"folder").wstring(), (folder_ / L"missing").wstring(),
         (folder_ / L"no" / L"such").wstring(), L""});
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Open(process_->ArgumentName(i)), kNoFile) << i;
}

// The judge may still write, rename or delete a file the checker reads.
TEST_F(Win32PlatformTest, OpenFileStaysSharedWithTheJudge) {
  std::wstring path = Make(L"answer.txt", "120");
  HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  Start({path});
  FileHandle file = Open(process_->ArgumentName(0));
  ASSERT_NE(file, kNoFile);
  int64_t size = -1;
  EXPECT_TRUE(files_->Size(file, &size));
  EXPECT_EQ(size, 3);
  HANDLE another = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(another, INVALID_HANDLE_VALUE);
  CloseHandle(another);
  CloseHandle(writer);
  EXPECT_TRUE(DeleteFileW(path.c_str()));
  files_->Close(file);
}

TEST_F(Win32PlatformTest, DeviceReadsAsEmpty) {
  Start({L"NUL"});
  FileHandle file = Open(process_->ArgumentName(0));
  ASSERT_NE(file, kNoFile);
  int64_t size = -1;
  EXPECT_TRUE(files_->Size(file, &size));
  EXPECT_EQ(size, 0);
  char buffer[4];
  size_t length = 0;
  EXPECT_EQ(files_->Read(file, buffer, sizeof buffer, &length), ReadEnd);
  files_->Close(file);
}

TEST_F(Win32PlatformTest, ResultFileHoldsExactlyTheLastReport) {
  std::wstring path =
      Make(L"\x0440\x0435\x0437.txt", "a much longer earlier report");
  Start({path, (folder_ / L"missing" / L"result.txt").wstring()});
  EXPECT_TRUE(files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4));
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "ok\r\n");
  EXPECT_FALSE(files_->WriteResultFile(process_->ArgumentName(1), "ok\r\n", 4));
  // Nothing of the way it was written is left beside it.
  int entries = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().wstring(), path);
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(Win32PlatformTest, ResultFileWithTwoNamesGivesBothTheReport) {
  // Written where it is, and cut to the report: no tail of the old one.
  std::wstring path = Make(L"result.txt", "a much longer earlier report");
  std::wstring other = (folder_ / L"other.txt").wstring();
  ASSERT_TRUE(CreateHardLinkW(other.c_str(), path.c_str(), nullptr));
  Start({path, other});
  EXPECT_TRUE(files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4));
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "ok\r\n");
  EXPECT_EQ(ReadWhole(process_->ArgumentName(1)), "ok\r\n");
}

TEST_F(Win32PlatformTest, ReplacedNameLeavesTheOtherNameItsBytes) {
  // A jury tool's set: the name gets a file of its own.
  std::wstring path = Make(L"01.ans", "jury's");
  std::wstring other = (folder_ / L"backup.ans").wstring();
  ASSERT_TRUE(CreateHardLinkW(other.c_str(), path.c_str(), nullptr));
  const FileIdentities none;
  EXPECT_EQ(files_->WriteWide(path.c_str(), "ok\r\n", 4, none, nullptr, LinksReplaced),
            WriteDone);
  Start({path, other});
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "ok\r\n");
  EXPECT_EQ(ReadWhole(process_->ArgumentName(1)), "jury's");
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) entries += !entry.is_directory();
  EXPECT_EQ(entries, 2) << "no temporary file is left beside them";
}

TEST_F(Win32PlatformTest, ReadOnlyResultFileIsRefusedUntouched) {
  std::wstring path = Make(L"result.txt", "old");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  Start({path});
  EXPECT_FALSE(files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4));
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "old");
}

TEST_F(Win32PlatformTest, DeviceTakesTheResultAsItIs) {
  Start({L"NUL"});
  EXPECT_TRUE(files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4));
}

TEST_F(Win32PlatformTest, ResultFileThatIsATestFileIsRefusedUntouched) {
  std::wstring answer = Make(L"answer.txt", "120");
  std::wstring link = (folder_ / L"link.txt").wstring();
  ASSERT_TRUE(CreateHardLinkW(link.c_str(), answer.c_str(), nullptr));
  Start({answer, link});
  FileHandle file = Open(process_->ArgumentName(0));
  ASSERT_NE(file, kNoFile);
  // Still open, as it is while the checker reports.
  EXPECT_FALSE(files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4));
  EXPECT_FALSE(files_->WriteResultFile(process_->ArgumentName(1), "ok\r\n", 4));
  files_->Close(file);
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "120");
}

TEST_F(Win32PlatformTest, SymlinkedResultFileStaysAndItsTargetGetsTheReport) {
  std::wstring target = Make(L"target.txt", "an older, longer report");
  std::wstring link = (folder_ / L"link.txt").wstring();
  // Wine says yes and makes none; the end-to-end cases cover it there with
  // a link of the host's.
  if (!CreateSymbolicLinkW(link.c_str(), target.c_str(), 0) ||
      GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no symlinks here";
  }
  Start({link, target});
  EXPECT_TRUE(files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4));
  EXPECT_EQ(ReadWhole(process_->ArgumentName(1)), "ok\r\n");
  DWORD attributes = GetFileAttributesW(link.c_str());
  EXPECT_NE(attributes & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
}

TEST_F(Win32PlatformTest, RemovedMessageFileIsOnlyOneOfTheWritersOwn) {
  std::wstring answer = Make(L"answer.txt", "120");
  ASSERT_TRUE(CreateHardLinkW((folder_ / L"hard.txt").c_str(), answer.c_str(),
                              nullptr));
  Make(L"message.txt", "WA");
  ASSERT_TRUE(fs::create_directory(folder_ / L"sub.txt"));
  Start({folder_.wstring(), answer});
  FileHandle file = Open(process_->ArgumentName(1));
  ASSERT_NE(file, kNoFile);
  files_->Close(file);
  FileName folder = process_->ArgumentName(0);
  EXPECT_FALSE(files_->RemoveMessageFile(folder, "hard.txt"));
  EXPECT_FALSE(files_->RemoveMessageFile(folder, "sub.txt"));
  EXPECT_TRUE(files_->RemoveMessageFile(folder, "message.txt"));
  EXPECT_TRUE(files_->RemoveMessageFile(folder, "absent.txt"));
  EXPECT_EQ(ReadWhole(process_->ArgumentName(1)), "120");
  std::vector<std::wstring> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
    names.push_back(entry.path().filename().wstring());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"answer.txt", L"hard.txt",
                                              L"sub.txt"}));
}

TEST_F(Win32PlatformTest, TestFileThatCouldNotBeOpenedIsStillRefused) {
  std::wstring answer = Make(L"answer.txt", "120");
  // Held by the judge, shared with no one: it cannot be read meanwhile.
  HANDLE holder = CreateFileW(answer.c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  Start({answer});
  EXPECT_EQ(Open(process_->ArgumentName(0)), kNoFile);
  CloseHandle(holder);
  EXPECT_FALSE(files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4));
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "120");
}

// The folders a hook swaps: the result's folder D moved away to S, the
// tests' folder T moved in as D.
WriterMoment swapAt;
void MoveTestsInAsTheResultsFolder(WriterMoment moment) {
  if (moment != swapAt) return;
  MoveFileW((swapFolder / L"D").c_str(), (swapFolder / L"S").c_str());
  MoveFileW((swapFolder / L"T").c_str(), (swapFolder / L"D").c_str());
}

TEST_F(Win32PlatformTest, FolderRenamedMeanwhileNeverLeadsTheWriteToATest) {
  SetWriterHookForTests(MoveTestsInAsTheResultsFolder);
  for (WriterMoment moment : {MomentFolderOpened, MomentNameFree,
                              MomentTemporaryCreated, MomentTemporaryWritten}) {
    for (const wchar_t* name : {L"D", L"S", L"T"}) {
      std::error_code ignored;
      fs::remove_all(folder_ / name, ignored);
    }
    ASSERT_TRUE(fs::create_directory(folder_ / L"D"));
    ASSERT_TRUE(fs::create_directory(folder_ / L"T"));
    Make(L"T\\input.txt", "a1 c1 10 20 30 40 50 60\n");
    swapAt = moment;
    Start({(folder_ / L"D" / L"input.txt").wstring()});
    files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4);
    // Wherever the tests' folder is now, its input is as it was.
    fs::path tests = fs::exists(folder_ / L"T") ? folder_ / L"T" : folder_ / L"D";
    EXPECT_EQ(ReadWhole((tests / L"input.txt").string().c_str()),
              "a1 c1 10 20 30 40 50 60\n")
        << moment;
    int entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(tests)) {
      (void)entry;
      ++entries;
    }
    EXPECT_EQ(entries, 1) << moment;  // nothing left beside it
  }
}

// The names in swapFolder that no one else could open while the writer's
// new file was just made.
std::vector<std::wstring> unshared;
void NoteUnsharedFiles(WriterMoment moment) {
  if (moment != MomentTemporaryCreated) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(swapFolder)) {
    HANDLE other = CreateFileW(
        entry.path().c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (other != INVALID_HANDLE_VALUE) {
      CloseHandle(other);
    } else if (GetLastError() == ERROR_SHARING_VIOLATION) {
      unshared.push_back(entry.path().filename().wstring());
    }
  }
}

TEST_F(Win32PlatformTest, NewFileIsTheWritersAloneUntilItIsWhole) {
  std::wstring old = Make(L"result.txt", "old");
  Start({old, (folder_ / L"new.txt").wstring()});
  SetWriterHookForTests(NoteUnsharedFiles);
  // A replacement is made beside the old file.
  EXPECT_TRUE(files_->WriteResultFile(process_->ArgumentName(0), "ok\r\n", 4));
  ASSERT_EQ(unshared.size(), 1u);
  EXPECT_EQ(unshared[0].rfind(L".check-", 0), 0u);
  // A name that holds nothing gets its file made there.
  unshared.clear();
  EXPECT_TRUE(files_->WriteResultFile(process_->ArgumentName(1), "ok\r\n", 4));
  EXPECT_EQ(unshared, std::vector<std::wstring>{L"new.txt"});
  EXPECT_EQ(ReadWhole(process_->ArgumentName(1)), "ok\r\n");
}

void LinkAnswerAtTheFreeName(WriterMoment moment) {
  if (moment != MomentNameFree) return;
  CreateHardLinkW((swapFolder / L"result.txt").c_str(),
                  (swapFolder / L"answer.txt").c_str(), nullptr);
}

TEST_F(Win32PlatformTest, TestFileLinkedInAtAFreeNameIsNeverWrittenThrough) {
  std::wstring answer = Make(L"answer.txt", "120");
  Start({answer, (folder_ / L"result.txt").wstring()});
  SetWriterHookForTests(LinkAnswerAtTheFreeName);
  EXPECT_FALSE(files_->WriteResultFile(process_->ArgumentName(1), "ok\r\n", 4));
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "120");
}

// What lands at the free name between the writer's look and its making:
// another checker's result, as a judge running several at once has them,
// or a test file moved there.
bool answerMovedIn = false;
void TakeTheFreeName(WriterMoment moment) {
  if (moment != MomentNameFree) return;
  fs::path result = swapFolder / L"result.txt";
  if (answerMovedIn) {
    MoveFileW((swapFolder / L"answer.txt").c_str(), result.c_str());
    return;
  }
  HANDLE file = CreateFileW(result.c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, "an earlier, longer report", 25, &written, nullptr);
  CloseHandle(file);
}

TEST_F(Win32PlatformTest, NameTakenMeanwhileIsReplacedOnlyForAnotherChecker) {
  struct Case {
    bool answerMovedIn;
    bool written;
    const char* bytes;  // at the result's name afterwards
  };
  for (Case c : {Case{false, true, "ok\r\n"}, Case{true, false, "120"}}) {
    std::error_code ignored;
    fs::remove(folder_ / L"result.txt", ignored);
    std::wstring answer = Make(L"answer.txt", "120");
    Start({answer, (folder_ / L"result.txt").wstring()});
    // Opened, as the checker has its test files before it reports.
    FileHandle file = Open(process_->ArgumentName(0));
    ASSERT_NE(file, kNoFile);
    files_->Close(file);
    answerMovedIn = c.answerMovedIn;
    SetWriterHookForTests(TakeTheFreeName);
    EXPECT_EQ(files_->WriteResultFile(process_->ArgumentName(1), "ok\r\n", 4),
              c.written)
        << c.answerMovedIn;
    SetWriterHookForTests(nullptr);
    EXPECT_EQ(ReadWhole(process_->ArgumentName(1)), c.bytes) << c.answerMovedIn;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
      EXPECT_NE(entry.path().filename().wstring().rfind(L".check-", 0), 0u);
  }
}

// No volume here fills up, nor a file's size is limited, on demand; a
// verdict whose last bytes lie in memory no one may read fails the write
// as surely, part way. A new file goes again, and so does a replacement,
// leaving the old file as it was and nothing beside it.
TEST_F(Win32PlatformTest, FailedWriteLeavesTheNameAsItWasAndNothingBeside) {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  const size_t page = system.dwPageSize;
  char* pages = static_cast<char*>(VirtualAlloc(
      nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  ASSERT_NE(pages, nullptr);
  DWORD before = 0;
  ASSERT_TRUE(VirtualProtect(pages + page, page, PAGE_NOACCESS, &before));
  char* verdict = pages + page - 4;
  std::memcpy(verdict, "ok\r\n", 4);
  Start({(folder_ / L"result.txt").wstring()});
  EXPECT_FALSE(files_->WriteResultFile(process_->ArgumentName(0), verdict, 8));
  EXPECT_TRUE(fs::is_empty(folder_));
  std::wstring old = Make(L"result.txt", "old");
  EXPECT_FALSE(files_->WriteResultFile(process_->ArgumentName(0), verdict, 8));
  VirtualFree(pages, 0, MEM_RELEASE);
  EXPECT_EQ(ReadWhole(process_->ArgumentName(0)), "old");
  std::vector<std::wstring> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
    names.push_back(entry.path().filename().wstring());
  EXPECT_EQ(names, std::vector<std::wstring>{L"result.txt"});
}

TEST_F(Win32PlatformTest, OwnPathEndsWithTheProgramsFileName) {
  std::string own = process_->OwnPath();
  ASSERT_GE(own.size(), 15u);
  EXPECT_EQ(own.substr(own.size() - 15), "\\unit_tests.exe");
}

}  // namespace
}  // namespace platform
