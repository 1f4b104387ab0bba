#ifndef DIE_PATH_VERDICT_MESSAGES_H_
#define DIE_PATH_VERDICT_MESSAGES_H_

#include "framework/message.h"

// The problem's part of the catalogue: the comments of the path check's own
// verdicts, in Russian, as the native checker shows them, and in English.
namespace messages {

inline constexpr Message kPathTooLong = {"слишком длинный путь"_cp866,
                                         "the path is too long"};
inline constexpr Message kBadOutputFormat = {"неверный формат вывода"_cp866,
                                             "wrong output format"};
inline constexpr Message kPathTooShort = {"слишком короткий путь"_cp866,
                                          "the path is too short"};
inline constexpr Message kWrongEnds = {"Неверное начало или конец пути"_cp866,
                                       "Wrong start or end of the path"};
inline constexpr Message kIllegalStep = {"Кубик так не ходит!"_cp866,
                                         "The die cannot move like that!"};
inline constexpr Message kSumIsNotTheLength = {
    "Сумма не равна реальной длине пути"_cp866,
    "The sum is not the real length of the path"};
inline constexpr Message kShorterThanJury = {"Ого!"_cp866, "Wow!"};
inline constexpr Message kBadInputCell = {
    "Неверная клетка во входном файле"_cp866, "Wrong cell in the input file"};

inline constexpr const Message* kPathCheckCatalogue[] = {
    &kPathTooLong, &kBadOutputFormat, &kPathTooShort,      &kWrongEnds,
    &kIllegalStep, &kShorterThanJury, &kSumIsNotTheLength, &kBadInputCell,
};

}  // namespace messages

#endif  // DIE_PATH_VERDICT_MESSAGES_H_
