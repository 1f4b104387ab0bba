/*
 * Reads a test by running the checker's own stream code on an in-memory file and turns the way it
 * ended into an InputReading. Bad cells are noticed by the body itself, which returns early; other
 * faults end the run inside a read and are translated from the verdict by OutcomeOf.
 * DescribeInputFault later joins the place and the reason into one message.
 */
#include "tools/jury_kit/input_reader.h"

#include "framework/check_file.h"
#include "framework/messages.h"
#include "framework/reading_rules.h"
#include "framework/run_state.h"
#include "tools/jury_kit/in_process_run.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

constexpr char kInputName[] = "input";

// The input stream's two characters of a cell; false when they are none.
bool ReadCell(BoardCell* cell) {
  const char letter = inputStream.ReadChar();
  // Both characters are read before either is judged, so a file holding only "a" ends the run here
  // and is reported as cut short, not as a wrong cell.
  const char digit = inputStream.ReadChar();
  *cell = BoardCell{LetterIndex(letter), DigitIndex(digit)};
  return OnBoard(*cell);
}

// The fault that ended the stream's reading.
InputOutcome OutcomeOf(const Comment& fault) {
  // Messages are told apart by address, not by text. A fault matching none of the four falls
  // through to InputNotAnInteger.
  if (fault.message == &messages::kReadPastEnd) return InputEndsInCell;
  if (fault.message == &messages::kUnexpectedEnd) return InputNumberMissing;
  if (fault.message == &messages::kWordTooLong) return InputTokenTooLong;
  if (fault.message == &messages::kIntegerTooLarge) return InputNumberTooLarge;
  return InputNotAnInteger;
}

}  // namespace

InputReading ReadCaseInput(TextView file, DieCase* test) {
  platform::MemoryPlatform machine;
  machine.files[kInputName].bytes.assign(file.data, file.length);
  InputReading reading;
  const InProcessRun run = RunInProcess(machine, nullptr, [&reading, test] {
    ResetRunState();
    inputStream.Open(CheckFile::Named(kInputName), RoleInput);
    if (!ReadCell(&test->start)) {
      reading.outcome = InputNotACell;
      return;
    }
    inputStream.Skip(BlankChars);
    // Set before the read, because a fault inside it never comes back to this body.
    reading.field = FieldEndCell;
    if (!ReadCell(&test->end)) {
      reading.outcome = InputNotACell;
      return;
    }
    reading.field = FieldFaceNumber;
    // The counter is the reported face itself, so a fault leaves it at the number being read: "1 2
    // 3 32768" stops with face 4.
    for (reading.face = 1; reading.face <= 6; ++reading.face)
      test->faceNumbers[reading.face - 1] = inputStream.ReadInteger();
    // The finished loop leaves 7, which is no face.
    reading.face = 0;
    inputStream.Close();
  });
  // A status of -1 means the body returned, and then the outcome it set, InputOk or InputNotACell,
  // must stand.
  if (run.exitStatus != -1) reading.outcome = OutcomeOf(run.verdict.comment);
  return reading;
}

std::string DescribeInputFault(const InputReading& reading) {
  std::string text;
  switch (reading.field) {
    case FieldStartCell: text = Say(texts::kTheStartCellColon); break;
    case FieldEndCell: text = Say(texts::kTheEndCellColon); break;
    case FieldFaceNumber:
      text = Say(texts::kTheNumberOfFace);
      // One character is enough, as a face is 1 to 6.
      text += static_cast<char>('0' + reading.face);
      text += ": ";
      break;
  }
  switch (reading.outcome) {
    case InputOk: text += Say(texts::kNoFault); break;
    case InputEndsInCell:
      text += Say(texts::kTheFileEndsBeforeThe);
      break;
    case InputNotACell:
      text += Say(texts::kALetterAZAnd);
      // The checker reads the start cell from the very first byte.
      if (reading.field == FieldStartCell)
        text += Say(texts::kAtTheVeryStartOf);
      break;
    case InputNumberMissing:
      text += Say(texts::kTheFileEndsBeforeTheNumber);
      break;
    case InputTokenTooLong:
      text += Say(texts::kAWordLongerThan) + std::to_string(kWordCapacity) +
              Say(texts::kCharacters);
      break;
    case InputNotAnInteger: text += Say(texts::kItIsNotAnInteger); break;
    case InputNumberTooLarge:
      text += Say(texts::kANumberOutside) + std::to_string(kIntegerLowest) +
              ".." +
              std::to_string(kIntegerHighest);
      break;
  }
  return text;
}
