/*
 * Builds the notes that explain a verdict to the jury by choosing a message and filling its named
 * fields. Cells are turned back into their written form, such as b2, on the way.
 */
#include "die_path/jury_notes.h"

#include <cstdlib>

#include "die_path/verdict_messages.h"

namespace {

// The caller owns the two characters; no zero ends them, so the length is given.
TextView NameOf(BoardCell cell, char (&name)[2]) {
  name[0] = LetterOf(cell.letter);
  name[1] = DigitOf(cell.digit);
  return TextView(name, 2);
}

JuryNote EndNote(const Message& message, BoardCell path, BoardCell wanted) {
  char pathName[2];
  char wantedName[2];
  return JuryNote(message)
      .With("cell", NameOf(path, pathName))
      .With("wanted", NameOf(wanted, wantedName));
}

}  // namespace

// Expects a step already found illegal: a legal one, with a single change of 1, would be called a
// jump. From b2 to c1 both indices change, a diagonal; from a1 to c1 the letter alone changes, by
// 2, a jump.
JuryNote IllegalStepNote(int32_t step, BoardCell from, BoardCell to) {
  int32_t letters = std::abs(to.letter - from.letter);
  int32_t digits = std::abs(to.digit - from.digit);
  const Message& why = letters == 0 && digits == 0 ? messages::kNoteSameCell
                       : letters > 0 && digits > 0 ? messages::kNoteDiagonal
                                                   : messages::kNoteJump;
  char fromName[2];
  char toName[2];
  return JuryNote(why)
      .With("step", step)
      .With("next", step + 1)
      .With("from", NameOf(from, fromName))
      .With("to", NameOf(to, toName));
}

JuryNote WrongStartNote(BoardCell path, BoardCell wanted) {
  return EndNote(messages::kNoteWrongStart, path, wanted);
}

JuryNote WrongEndNote(BoardCell path, BoardCell wanted) {
  return EndNote(messages::kNoteWrongEnd, path, wanted);
}

JuryNote WrongSumNote(int64_t real, int32_t claimed, int32_t jury) {
  return JuryNote(messages::kNoteWrongSum)
      .With("real", real)
      .With("claimed", claimed)
      .With("jury", jury);
}

JuryNote ClaimAboveJuryNote(int32_t claimed, int32_t jury) {
  return JuryNote(messages::kNoteClaimAboveJury)
      .With("claimed", claimed)
      .With("jury", jury);
}

// The claim is left out because the check gets here with a claim equal to the real length.
JuryNote BelowJuryNote(int64_t real, int32_t jury) {
  return JuryNote(messages::kNoteBelowJury).With("real", real).With("jury", jury);
}
