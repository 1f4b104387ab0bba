#include "framework/quit.h"

#include <cstring>

#include "framework/check_observer.h"
#include "framework/messages.h"
#include "framework/run_state.h"
#include "framework/statuses.h"
#include "platform/platform.h"

namespace {

constinit VerdictReporter* reporter = nullptr;

Verdict Decided(ResultCode code, platform::Colour colour, const Message& text,
                const Comment& comment, const JuryNote& note = JuryNote()) {
  Verdict verdict;
  verdict.code = code;
  verdict.colour = colour;
  verdict.text = &text;
  verdict.comment = comment;
  verdict.note = note;
  return verdict;
}

// The only way a failure is decided. Nothing of this run may reach a result
// file, so the name is emptied; the comment was taken before, as it may
// have been built from the name.
Verdict Failure(const Comment& comment, const JuryNote& note = JuryNote()) {
  Verdict verdict = Decided(ResultFail, platform::ColourLightRed,
                            messages::kFailure, comment, note);
  resultFileName.Clear();
  resultFilePath = "";
  return verdict;
}

// The caller's note stays with the caller's verdict only.
Verdict Decide(ResultCode code, const Comment& comment, const JuryNote& note) {
  switch (static_cast<int8_t>(code)) {
    case ResultOk:
      // A reading fault here re-enters Quit, and the inner call reports.
      if (outputStream.SeekEof()) {
        return Decided(ResultOk, platform::ColourLightGreen, messages::kOk,
                       comment, note);
      }
      ObserveFault(RoleOutput, outputStream.Offset());
      return Decided(ResultPresentationError, platform::ColourLightCyan,
                     messages::kPresentationError,
                     Comment(messages::kExtraOutput));
    case ResultWrongAnswer:
      return Decided(code, platform::ColourLightRed, messages::kWrongAnswer,
                     comment, note);
    case ResultPresentationError:
      return Decided(code, platform::ColourLightRed,
                     messages::kPresentationError, comment, note);
    case 3:
    case 4:
      return Failure(Comment(messages::kInvalidResultCode));
    case ResultFail:
      return Failure(comment, note);
    default:
      return Decided(code, platform::ColourYellow, messages::kPartial,
                     comment, note);
  }
}

void ShowOnConsole(const Verdict& verdict) {
  platform::Console& console = *platform::Current().console;
  FixedString text = verdict.Text(LanguageRussian);
  console.SetColour(verdict.colour);
  console.Write(text.data(), text.length());
  if (verdict.code == ResultFail) console.Tone();
  FixedString line(" ");
  line.Append(verdict.comment.Text(LanguageRussian)).Append(" \r\n");
  console.SetColour(platform::ColourLightGrey);
  console.Write(line.data(), line.length());
}

// Three key lines; at most 3 * (22 + 255 + 2) bytes.
size_t FormatResultFile(const Verdict& verdict, char* out) {
  size_t length = 0;
  auto line = [&](TextView key, TextView value) {
    std::memcpy(out + length, key.data, key.length);
    length += key.length;
    std::memcpy(out + length, value.data, value.length);
    length += value.length;
    out[length++] = '\r';
    out[length++] = '\n';
  };
  line(messages::kResultNumberKey, FixedString().AppendSigned(verdict.code));
  line(messages::kResultDescriptionKey, verdict.Text(LanguageRussian));
  line(messages::kCheckCommentsKey, verdict.comment.Text(LanguageRussian));
  return length;
}

bool WriteResultFile(const Verdict& verdict) {
  char content[1024];
  size_t length = FormatResultFile(verdict, content);
  return platform::Current().files->WriteResultFile(resultFilePath, content,
                                                    length);
}

// The console, or the result file when one is named; a result file that
// cannot be written turns the verdict into a failure, shown on the console.
int ReportNatively(Verdict& verdict) {
  if (!resultFileName.empty()) {
    if (WriteResultFile(verdict)) {
      return CheckExitStatus(verdict.code, true);
    }
    verdict = Failure(Comment(messages::kCannotCreateResultFile, resultFileName));
  }
  ShowOnConsole(verdict);
  return CheckExitStatus(verdict.code, false);
}

[[noreturn]] void EndProcess(int status) {
  platform::Current().console->EndReport();
  platform::ExitProcess(status);
}

}  // namespace

void InstallVerdictReporter(VerdictReporter* installed) {
  reporter = installed;
}

Verdict FailureVerdict(const Comment& comment) { return Failure(comment); }

void Quit(ResultCode code, const Comment& comment, const JuryNote& note) {
  Verdict verdict = Decide(code, comment, note);
  int status = reporter != nullptr ? reporter->Report(verdict)
                                   : ReportNatively(verdict);
  // A failure leaves the streams to the end of the process.
  if (verdict.code != ResultFail) {
    inputStream.Close();
    outputStream.Close();
    answerStream.Close();
  }
  EndProcess(status);
}
