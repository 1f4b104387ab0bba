#ifndef DIE_PATH_PATH_CHECK_H_
#define DIE_PATH_PATH_CHECK_H_

// The path check, for check_die_path.cc and observed_path_check.cc only. Each
// makes it for one kind of watch in a file of its own: made twice in one,
// the compiler would inline less, and the native check cost a tenth more.
#include <cstdint>

#include "die_path/cells.h"
#include "die_path/check_die_path.h"
#include "die_path/die_tables.h"
#include "die_path/jury_notes.h"
#include "die_path/verdict_messages.h"
#include "framework/check_observer.h"
#include "framework/quit.h"
#include "framework/run_state.h"

namespace path_check {

// Letter and digit index of each path cell, from 1; fixed in size so that
// nothing is allocated during a check.
inline int32_t pathLetter[kMaxPathCells + 1];
inline int32_t pathDigit[kMaxPathCells + 1];

// What the check tells as it goes: nothing, in the native checker, whose
// check is then made as if there were no observer.
struct Unwatched {
  static constexpr bool kWatching = false;
  void LengthRead(StreamRole, int32_t) const {}
  void CellRead(int32_t, int32_t, int32_t) const {}
  void DieOn(int32_t, int32_t, int32_t, int32_t) const {}
  void FaultFound(StreamRole, int64_t, TextView) const {}
};

struct Watched {
  static constexpr bool kWatching = true;
  CheckObserver* observer;
  void LengthRead(StreamRole role, int32_t length) const {
    observer->LengthRead(role, length);
  }
  void CellRead(int32_t index, int32_t letter, int32_t digit) const {
    observer->CellRead(index, letter, digit);
  }
  void DieOn(int32_t index, int32_t orientation, int32_t face,
             int32_t scored) const {
    observer->DieOn(index, orientation, face, scored);
  }
  void FaultFound(StreamRole role, int64_t offset, TextView token) const {
    observer->FaultFound(role, offset, token);
  }
};

template <typename Watch>
int32_t ReadPath(const Watch& watch) {
  int32_t cellCount = 0;
  while (!outputStream.SeekEof()) {
    // Counted before the token is read: a 1000th cell is refused unseen.
    if (++cellCount > kMaxPathCells) {
      watch.FaultFound(RoleOutput, outputStream.Offset(), TextView());
      Quit(ResultWrongAnswer, Comment(messages::kPathTooLong));
    }
    char cell[2];
    if (!outputStream.ReadPairWord(BlankChars, BlankChars, cell)) {
      FixedString token = outputStream.ReadWord(BlankChars, BlankChars);
      if (token.length() != 2) {
        watch.FaultFound(RoleOutput, outputStream.Offset() - static_cast<int64_t>(token.length()),
                         token);
        Quit(ResultPresentationError, Comment(messages::kBadOutputFormat));
      }
      cell[0] = token[0];
      cell[1] = token[1];
    }
    int32_t letter = LetterIndex(cell[0]);
    int32_t digit = DigitIndex(cell[1]);
    if (!IsCell(letter, digit)) {
      watch.FaultFound(RoleOutput, outputStream.Offset() - 2, TextView(cell, 2));
      Quit(ResultPresentationError, Comment(messages::kBadOutputFormat));
    }
    pathLetter[cellCount] = letter;
    pathDigit[cellCount] = digit;
    watch.CellRead(cellCount, letter, digit);
  }
  return cellCount;
}

// The orientation after the step from cell k to cell k + 1, from the
// orientation before it; 0 when no direction fits. The four steps differ, so
// a table over the changes of letter and digit, made from the directions'
// steps and transitions, gives what trying the directions in turn gives.
inline int32_t StepFrom(int32_t orientation, int32_t k) {
  struct StepTable {
    // [orientation][letter change + 1][digit change + 1]; changes of 2 stay
    // 0, so one test of both changes together keeps the lookup inside.
    int8_t next[kOrientationCapacity + 1][4][4] = {};
    constexpr StepTable() {
      for (int32_t o = 1; o <= kOrientationCapacity; ++o)
        for (int32_t d = 1; d <= kDirectionCount; ++d)
          next[o][letterStep[d] + 1][digitStep[d] + 1] =
              dieTables.transitions[d][o];
    }
  };
  static constexpr StepTable steps;
  uint32_t letter = static_cast<uint32_t>(pathLetter[k + 1] - pathLetter[k] + 1);
  uint32_t digit = static_cast<uint32_t>(pathDigit[k + 1] - pathDigit[k] + 1);
  if ((letter | digit) > 3) return 0;
  return steps.next[orientation][letter][digit];
}

inline BoardCell PathCellAt(int32_t k) { return {pathLetter[k], pathDigit[k]}; }

// The wrong verdicts with what the jury reads of them; kept off the
// accepted path, which pays nothing for the notes.
[[noreturn, gnu::cold, gnu::noinline]] inline void QuitIllegalStep(int32_t k) {
  Quit(ResultWrongAnswer, Comment(messages::kIllegalStep),
       IllegalStepNote(k, PathCellAt(k), PathCellAt(k + 1)));
}

[[noreturn, gnu::cold, gnu::noinline]] inline void QuitWrongEnds(BoardCell start,
                                                           BoardCell end,
                                                           int32_t cellCount) {
  BoardCell first = PathCellAt(1);
  Quit(ResultWrongAnswer, Comment(messages::kWrongEnds),
       first == start ? WrongEndNote(PathCellAt(cellCount), end)
                      : WrongStartNote(first, start));
}

// A cell of the input no path cell can equal: a broken test.
[[noreturn, gnu::cold, gnu::noinline]] inline void QuitBadInputCell(int64_t offset,
                                                              char letter,
                                                              char digit) {
  const char token[2] = {letter, digit};
  inputStream.ErrorAt(offset, TextView(token, 2), ResultFail,
                      Comment(messages::kBadInputCell));
}

// The die rolled along the path from its first cell, each cell told to
// watch: the length it scores. A step it cannot make goes to illegalStep,
// and ends the walk if that returns.
template <typename Watch, typename IllegalStep>
inline int32_t WalkDie(const Watch& watch, const int32_t* orientationScore,
                       int32_t cellCount, IllegalStep illegalStep) {
  int32_t orientation = kStartOrientation;
  int32_t realLength = orientationScore[orientation];
  watch.DieOn(1, orientation, dieTables.ScoredFace(orientation), realLength);
  for (int32_t k = 1; k < cellCount; ++k) {
    orientation = StepFrom(orientation, k);
    if (orientation == 0) {
      illegalStep(k);
      break;
    }
    realLength += orientationScore[orientation];
    watch.DieOn(k + 1, orientation, dieTables.ScoredFace(orientation),
                orientationScore[orientation]);
  }
  return realLength;
}

template <typename Watch>
[[noreturn]] void CheckPath(const Watch& watch) {
  // The die tables were built by the compiler.
  int32_t claimedLength = outputStream.ReadInteger();
  watch.LengthRead(RoleOutput, claimedLength);
  int32_t juryLength = answerStream.ReadInteger();
  watch.LengthRead(RoleAnswer, juryLength);
  if (claimedLength > juryLength) {
    Quit(ResultWrongAnswer, Comment(messages::kClaimAboveJury),
         ClaimAboveJuryNote(claimedLength, juryLength));
  }
  int32_t cellCount = ReadPath(watch);
  if (cellCount < 2) Quit(ResultWrongAnswer, Comment(messages::kPathTooShort));

  // Nothing precedes the first cell. A cell no path cell can equal is a
  // broken test, not every contestant's wrong answer.
  const char start[2] = {inputStream.ReadChar(), inputStream.ReadChar()};
  int32_t startLetter = LetterIndex(start[0]);
  int32_t startDigit = DigitIndex(start[1]);
  inputStream.Skip(BlankChars);
  const int64_t endOffset = inputStream.Offset();
  const char end[2] = {inputStream.ReadChar(), inputStream.ReadChar()};
  int32_t endLetter = LetterIndex(end[0]);
  int32_t endDigit = DigitIndex(end[1]);
  if (!IsCell(startLetter, startDigit)) QuitBadInputCell(0, start[0], start[1]);
  if (!IsCell(endLetter, endDigit)) QuitBadInputCell(endOffset, end[0], end[1]);
  int32_t faceNumbers[7] = {};
  for (int32_t face = 1; face <= 6; ++face) {
    faceNumbers[face] = inputStream.ReadInteger();
  }
  int32_t orientationScore[kOrientationCapacity + 1] = {};
  for (int32_t i = 1; i <= kOrientationCapacity; ++i) {
    orientationScore[i] = faceNumbers[dieTables.ScoredFace(i)];
  }

  if (startLetter != pathLetter[1] || startDigit != pathDigit[1] ||
      endLetter != pathLetter[cellCount] || endDigit != pathDigit[cellCount]) {
    // An observer sees the die walk such a path all the same, as far as it
    // goes; the verdict stays the ends'.
    if constexpr (Watch::kWatching) WalkDie(watch, orientationScore, cellCount, [](int32_t) {});
    QuitWrongEnds({startLetter, startDigit}, {endLetter, endDigit}, cellCount);
  }

  int32_t realLength = WalkDie(watch, orientationScore, cellCount,
                               [](int32_t k) { QuitIllegalStep(k); });

  if (realLength != claimedLength) {
    Quit(ResultWrongAnswer, Comment(messages::kSumIsNotTheLength),
         WrongSumNote(realLength, claimedLength, juryLength));
  }
  // Not above the jury's (tested first) and yet below it: the jury erred.
  if (realLength < juryLength) {
    Quit(ResultFail, Comment(messages::kShorterThanJury),
         BelowJuryNote(realLength, juryLength));
  }
  Quit(ResultOk, Comment());
}

}  // namespace path_check

#endif  // DIE_PATH_PATH_CHECK_H_
