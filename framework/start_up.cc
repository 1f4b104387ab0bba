#include "framework/start_up.h"

#include <initializer_list>

#include "framework/check_observer.h"
#include "framework/check_stream.h"
#include "framework/messages.h"
#include "framework/quit.h"
#include "framework/run_state.h"
#include "platform/platform.h"

namespace {

// Both separators end a directory part, so the name is right for a path of
// either kind. Taken from the whole path: a long one cut first would lose
// the name.
TextView FileNameOf(TextView path) {
  size_t start = 0;
  for (size_t i = 0; i < path.length; ++i)
    if (path.data[i] == '\\' || path.data[i] == '/') start = i + 1;
  return TextView(path.data + start, path.length - start);
}

// A file there that the machine failed on is never a missing one.
Comment MissingFileComment(const CheckStream& stream) {
  return Comment(stream.faulted ? messages::kCannotOpenFile
                                : messages::kMissingFile,
                 stream.name);
}

void OpenTestFiles(const TestFiles& files) {
  inputStream.Open(files.input, RoleInput);
  outputStream.Open(files.output, RoleOutput);
  answerStream.Open(files.answer, RoleAnswer);
  // Only now, with every test file known to the result file's refusal, may
  // a verdict be written. A missing input or answer is the judge's fault,
  // whatever the output holds or lacks.
  for (CheckStream* testFile : {&inputStream, &answerStream}) {
    if (!testFile->opened) {
      ObserveFault(testFile->role, 0);
      Quit(ResultFail, MissingFileComment(*testFile));
    }
  }
  if (!outputStream.opened) {
    ObserveFault(RoleOutput, 0);
    // Only an output that is not there is the contestant's fault.
    Quit(outputStream.faulted ? ResultFail : ResultPresentationError,
         MissingFileComment(outputStream));
  }
}

}  // namespace

void StartUp() {
  platform::Process& process = *platform::Current().process;
  int count = process.ArgumentCount();
  if (count != 3 && count != 4) {
    TextView ownPath = TextView::OfCString(process.OwnPath());
    Quit(ResultFail, Comment(messages::kUsage, FileNameOf(ownPath)));
  }
  if (count == 4) {
    resultFilePath = process.ArgumentName(3);
    resultFileName =
        FixedString().AppendShown(TextView::OfCString(resultFilePath.text));
  } else {
    resultFilePath = "";
    resultFileName.Clear();
  }
  OpenTestFiles({CheckFile::Named(process.ArgumentName(0)),
                 CheckFile::Named(process.ArgumentName(1)),
                 CheckFile::Named(process.ArgumentName(2))});
}

void StartUpOn(const TestFiles& files) {
  resultFilePath = "";
  resultFileName.Clear();
  OpenTestFiles(files);
}
