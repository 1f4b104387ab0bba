/*
 * Holds the path check's texts as compile-time constants, each pairing a Russian text with an
 * English one. Names in braces are slots for values, and both languages must use the same slots in
 * the same order. The short verdict comments have no slots; the jury notes carry the cells and
 * lengths. Two arrays at the end list the two groups, and the tests reach the messages through
 * them.
 */
#ifndef DIE_PATH_VERDICT_MESSAGES_H_
#define DIE_PATH_VERDICT_MESSAGES_H_

#include "framework/message.h"

// The problem's part of the catalogue: the comments of the path check's own
// verdicts, in Russian, as the native checker shows them, and in English.
namespace messages {

// The Russian says the same of a path of more than 999 cells and of a
// claimed length above the jury's; the English tells them apart.
inline constexpr Message kPathTooLong = {"слишком длинный путь"_ru,
                                         "the path has more than 999 cells"};
inline constexpr Message kClaimAboveJury = {
    "слишком длинный путь"_ru,
    "the claimed length is above the jury's answer"};
inline constexpr Message kBadOutputFormat = {
    "неверный формат вывода"_ru, "a cell from a1 to z9 was expected"};
inline constexpr Message kPathTooShort = {"слишком короткий путь"_ru,
                                          "the path is too short"};
// One comment serves both ends; kNoteWrongStart and kNoteWrongEnd tell which end is wrong.
inline constexpr Message kWrongEnds = {"Неверное начало или конец пути"_ru,
                                       "Wrong start or end of the path"};
// The three notes on a diagonal, a jump and the same cell say why the move is illegal.
inline constexpr Message kIllegalStep = {"Кубик так не ходит!"_ru,
                                         "The die cannot move like that!"};
inline constexpr Message kSumIsNotTheLength = {
    "Сумма не равна реальной длине пути"_ru,
    "The claimed length is not the path's real length"};
// The Russian is a bare exclamation, so only the English and kNoteBelowJury say what happened.
inline constexpr Message kShorterThanJury = {
    "Ого!"_ru, "a valid path is shorter than the jury's answer"};
// Concerns the test's input; a bad cell in the contestant's output has kBadOutputFormat.
inline constexpr Message kBadInputCell = {
    "Неверная клетка во входном файле"_ru, "Wrong cell in the input file"};

// The notes for the jury, beside the verdict: why, with the cells and the
// lengths that show it.
inline constexpr Message kNoteDiagonal = {
    "шаг {step}, из клетки {step} ({from}) в клетку {next} ({to}): по "
    "диагонали, кубик катится только на соседнюю по стороне"_ru,
    "step {step}, from cell {step} ({from}) to cell {next} ({to}): a "
    "diagonal move, but the die rolls only onto a cell sharing a side"};
// A step has the number of the cell it leaves, hence {step} twice. For a path a1 c1 it reads: step
// 1, from cell 1 (a1) to cell 2 (c1).
inline constexpr Message kNoteJump = {
    "шаг {step}, из клетки {step} ({from}) в клетку {next} ({to}): через "
    "клетку, кубик катится только на соседнюю по стороне"_ru,
    "step {step}, from cell {step} ({from}) to cell {next} ({to}): a jump "
    "over cells, but the die rolls only onto a cell sharing a side"};
inline constexpr Message kNoteSameCell = {
    "шаг {step}, из клетки {step} ({from}) в клетку {next} ({to}): та же "
    "клетка, кубик катится только на соседнюю по стороне"_ru,
    "step {step}, from cell {step} ({from}) to cell {next} ({to}): the same "
    "cell, but the die rolls only onto a cell sharing a side"};
inline constexpr Message kNoteWrongStart = {
    "путь начинается в {cell}, а тест начинается в {wanted}"_ru,
    "the path starts at {cell}, but the test starts at {wanted}"};
inline constexpr Message kNoteWrongEnd = {
    "путь кончается в {cell}, а тест кончается в {wanted}"_ru,
    "the path ends at {cell}, but the test ends at {wanted}"};
// With real 130, claimed 120 and jury 120, the note shows that the claim matches the jury but not
// the path.
inline constexpr Message kNoteWrongSum = {
    "настоящая длина пути {real}, а заявлена {claimed} (ответ жюри {jury})"_ru,
    "the path's real length is {real}, but {claimed} is claimed (the jury's "
    "answer is {jury})"};
// There is no {real} slot here: the path is not read, so its length is not known.
inline constexpr Message kNoteClaimAboveJury = {
    "заявлена длина {claimed}, а у жюри {jury}: заявленная больше, путь уже "
    "не читается"_ru,
    "the claimed length {claimed} is above the jury's {jury}, so the path is "
    "not read"};
inline constexpr Message kNoteBelowJury = {
    "путь верен, и его длина {real} меньше ответа жюри {jury}"_ru,
    "the path is valid, and its length {real} is below the jury's answer "
    "{jury}"};

// A message left out of this list escapes the tests, which walk the lists and not the definitions.
// The order does not matter to them.
inline constexpr const Message* kPathCheckCatalogue[] = {
    &kPathTooLong, &kClaimAboveJury,  &kBadOutputFormat,   &kPathTooShort,
    &kWrongEnds,   &kIllegalStep,     &kShorterThanJury,   &kSumIsNotTheLength,
    &kBadInputCell,
};

// Kept apart from the verdict comments because the table of native Russian texts covers only
// those; a note listed there would need a row too.
inline constexpr const Message* kJuryNoteCatalogue[] = {
    &kNoteDiagonal, &kNoteJump,     &kNoteSameCell,       &kNoteWrongStart,
    &kNoteWrongEnd, &kNoteWrongSum, &kNoteClaimAboveJury, &kNoteBelowJury,
};

}  // namespace messages

#endif  // DIE_PATH_VERDICT_MESSAGES_H_
