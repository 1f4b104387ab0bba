#include "framework/quit.h"

#include <cstring>

#include "framework/messages.h"
#include "framework/run_state.h"
#include "platform/platform.h"

namespace {

// Quit's working values, shared with its inner steps. Constant-initialised:
// nothing runs before main.
constinit ResultCode code = ResultOk;
constinit FixedString comment{FixedString::ZeroFilled{}};
constinit FixedString description{FixedString::ZeroFilled{}};

void ShowVerdict(platform::Colour colour, TextView text) {
  description = FixedString(text);
  if (!resultFileName.empty()) return;
  platform::Console& console = *platform::Current().console;
  console.SetColour(colour);
  console.Write(text.data, text.length);
}

void ReportFailure(TextView newComment) {
  // Taken first: the new comment may have been built from the name.
  FixedString taken(newComment);
  resultFileName.Clear();
  resultFilePath = "";
  code = ResultFail;
  comment = taken;
  ShowVerdict(platform::ColourLightRed, messages::kFailure);
  platform::Current().console->Tone();
}

void ChooseVerdict() {
  switch (static_cast<int8_t>(code)) {
    case ResultOk:
      if (outputStream.SeekEof()) {
        ShowVerdict(platform::ColourLightGreen, messages::kOk);
      } else {
        ShowVerdict(platform::ColourLightCyan, messages::kPresentationError);
        code = ResultPresentationError;
        comment = FixedString(messages::kExtraOutput);
      }
      return;
    case ResultWrongAnswer:
      ShowVerdict(platform::ColourLightRed, messages::kWrongAnswer);
      return;
    case ResultPresentationError:
      ShowVerdict(platform::ColourLightRed, messages::kPresentationError);
      return;
    case 3:
    case 4:
      ReportFailure(messages::kInvalidResultCode);
      return;
    case ResultFail:
      ReportFailure(comment);
      return;
    case ResultPartial:
      ShowVerdict(platform::ColourYellow,
                  FixedString(messages::kPartialPrefix)
                      .Append(messages::kPartialSuffix));
      return;
    default:
      ShowVerdict(platform::ColourYellow,
                  FixedString(messages::kPartialPrefix)
                      .AppendSigned(code - ResultPartial)
                      .Append(messages::kPartialSuffix));
      return;
  }
}

// Three key lines; at most 3 * (22 + 255 + 2) bytes.
size_t FormatResultFile(char* out) {
  size_t length = 0;
  auto line = [&](TextView key, TextView value) {
    std::memcpy(out + length, key.data, key.length);
    length += key.length;
    std::memcpy(out + length, value.data, value.length);
    length += value.length;
    out[length++] = '\r';
    out[length++] = '\n';
  };
  line(messages::kResultNumberKey, FixedString().AppendSigned(code));
  line(messages::kResultDescriptionKey, description);
  line(messages::kCheckCommentsKey, comment);
  return length;
}

void WriteResultFile() {
  char content[1024];
  size_t length = FormatResultFile(content);
  if (!platform::Current().files->WriteResultFile(resultFilePath, content,
                                                  length)) {
    ReportFailure(FixedString(messages::kCannotCreateResultFile)
                      .Append(resultFileName));
  }
}

[[noreturn]] void EndProcess(int status) {
  platform::Current().console->EndReport();
  platform::ExitProcess(status);
}

}  // namespace

void Quit(ResultCode resultCode, TextView callerComment) {
  code = resultCode;
  comment = FixedString(callerComment);
  ChooseVerdict();
  if (!resultFileName.empty()) WriteResultFile();
  // Not an else: a result file that cannot be written clears the name, and
  // the failure then goes to the console.
  if (resultFileName.empty()) {
    ShowVerdict(platform::ColourLightGrey,
                FixedString(" ").Append(comment).Append(" \r\n"));
  }
  if (code == ResultFail) EndProcess(5);
  inputStream.Close();
  outputStream.Close();
  answerStream.Close();
  EndProcess(resultFileName.empty() ? static_cast<uint8_t>(code) : 0);
}
