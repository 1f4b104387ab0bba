#ifndef DIE_PATH_VERDICT_MESSAGES_H_
#define DIE_PATH_VERDICT_MESSAGES_H_

#include "framework/text.h"

// The comments of the path check's own verdicts.
namespace messages {

inline constexpr TextView kPathTooLong = "слишком длинный путь"_cp866;
inline constexpr TextView kBadOutputFormat = "неверный формат вывода"_cp866;
inline constexpr TextView kPathTooShort = "слишком короткий путь"_cp866;
inline constexpr TextView kWrongEnds = "Неверное начало или конец пути"_cp866;
inline constexpr TextView kIllegalStep = "Кубик так не ходит!"_cp866;
inline constexpr TextView kSumIsNotTheLength =
    "Сумма не равна реальной длине пути"_cp866;
inline constexpr TextView kShorterThanJury = "Ого!"_cp866;
inline constexpr TextView kBadInputCell = "Неверная клетка во входном файле"_cp866;

}  // namespace messages

#endif  // DIE_PATH_VERDICT_MESSAGES_H_
