#ifndef DIE_PATH_DIE_TABLES_H_
#define DIE_PATH_DIE_TABLES_H_

#include <cstdint>

// The die's 24 orientations and how a roll in each direction changes them.
// Everything here is computed by the compiler, so a run starts with the
// tables ready. Orientations, positions, faces and directions count from 1,
// as the path check names them; entry 0 of each table is unused.

// Which face (1..6) occupies each of the die's six positions. Opposite
// positions are 1 and 2, 3 and 5, 4 and 6; position 5 scores.
struct Orientation {
  int8_t faces[6] = {1, 2, 3, 4, 5, 6};

  constexpr int8_t FaceAt(int32_t position) const {
    return faces[position - 1];
  }
  constexpr int8_t& FaceAt(int32_t position) { return faces[position - 1]; }

  constexpr bool operator==(const Orientation& other) const {
    for (int32_t position = 1; position <= 6; ++position)
      if (FaceAt(position) != other.FaceAt(position)) return false;
    return true;
  }
};

inline constexpr int32_t kScoredPosition = 5;
inline constexpr int32_t kStartOrientation = 1;
inline constexpr int32_t kOrientationCapacity = 24;

enum RollDirection : int8_t {
  RollToPreviousLetter = 1,
  RollToNextDigit = 2,
  RollToNextLetter = 3,
  RollToPreviousDigit = 4,
};
inline constexpr int32_t kDirectionCount = 4;

// How a roll in each direction moves the die's cell.
inline constexpr int16_t letterStep[kDirectionCount + 1] = {0, -1, 0, 1, 0};
inline constexpr int16_t digitStep[kDirectionCount + 1] = {0, 0, 1, 0, -1};

// A quarter turn that keeps positions 1 and 2.
constexpr void RollAlongLetters(Orientation& o) {
  int8_t third = o.FaceAt(3);
  o.FaceAt(3) = o.FaceAt(4);
  o.FaceAt(4) = o.FaceAt(5);
  o.FaceAt(5) = o.FaceAt(6);
  o.FaceAt(6) = third;
}

// A quarter turn that keeps positions 4 and 6.
constexpr void RollAlongDigits(Orientation& o) {
  int8_t first = o.FaceAt(1);
  o.FaceAt(1) = o.FaceAt(3);
  o.FaceAt(3) = o.FaceAt(2);
  o.FaceAt(2) = o.FaceAt(5);
  o.FaceAt(5) = first;
}

struct DieTables {
  Orientation orientations[kOrientationCapacity + 1] = {};
  int32_t orientationCount = 0;
  // transitions[direction][orientation]: the orientation after the roll.
  int8_t transitions[kDirectionCount + 1][kOrientationCapacity + 1] = {};

  constexpr int8_t ScoredFace(int32_t orientation) const {
    return orientations[orientation].FaceAt(kScoredPosition);
  }
};

// The number of o in the table, appending it first if it is new.
constexpr int32_t FindOrAddOrientation(DieTables& tables,
                                       const Orientation& o) {
  int32_t bound = tables.orientationCount;
  for (int32_t number = 1; number <= bound; ++number)
    if (tables.orientations[number] == o) return number;
  tables.orientationCount = bound + 1;
  tables.orientations[tables.orientationCount] = o;
  return tables.orientationCount;
}

// The order of rolls fixes the numbering that tests and answers rely on, so
// it must not be "simplified".
constexpr DieTables BuildDieTables() {
  DieTables tables;
  Orientation working;
  for (int32_t outer = 0; outer < 2; ++outer) {
    for (int32_t middle = 0; middle < 4; ++middle) {
      for (int32_t inner = 0; inner < 4; ++inner) {
        FindOrAddOrientation(tables, working);
        RollAlongLetters(working);
      }
      RollAlongDigits(working);
    }
    RollAlongLetters(working);
  }

  auto lookUp = [&tables](const Orientation& o) {
    return static_cast<int8_t>(FindOrAddOrientation(tables, o));
  };
  for (int32_t i = 1; i <= kOrientationCapacity; ++i) {
    working = tables.orientations[i];
    RollAlongLetters(working);
    tables.transitions[RollToPreviousLetter][i] = lookUp(working);
    RollAlongLetters(working);
    RollAlongLetters(working);
    tables.transitions[RollToNextLetter][i] = lookUp(working);

    working = tables.orientations[i];
    RollAlongDigits(working);
    tables.transitions[RollToPreviousDigit][i] = lookUp(working);
    RollAlongDigits(working);
    RollAlongDigits(working);
    tables.transitions[RollToNextDigit][i] = lookUp(working);
  }
  return tables;
}

inline constexpr DieTables dieTables = BuildDieTables();

static_assert(dieTables.orientationCount == kOrientationCapacity,
              "the enumeration must meet every orientation exactly once");

#endif  // DIE_PATH_DIE_TABLES_H_
