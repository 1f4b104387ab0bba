#ifndef FRAMEWORK_MESSAGES_H_
#define FRAMEWORK_MESSAGES_H_

#include "framework/text.h"

// The framework's fixed texts, as the console and the result file get them.
namespace messages {

inline constexpr TextView kOk = "ok"_cp866;
inline constexpr TextView kWrongAnswer = "WA Неверный ответ"_cp866;
inline constexpr TextView kPresentationError = "PE Неверный формат вывода"_cp866;
inline constexpr TextView kPartialPrefix = "PC"_cp866;
inline constexpr TextView kPartialSuffix = " Частично верный ответ"_cp866;
inline constexpr TextView kFailure = "ОШИБКА"_cp866;
inline constexpr TextView kExtraOutput = "Лишняя информация в выходном файле"_cp866;
inline constexpr TextView kInvalidResultCode = "Неверный код результата проверки"_cp866;
inline constexpr TextView kCannotCreateResultFile =
    "Невозможно создать файл с результатом проверки "_cp866;

inline constexpr TextView kResultNumberKey = ".Result Number = "_cp866;
inline constexpr TextView kResultDescriptionKey = ".Result Description = "_cp866;
inline constexpr TextView kCheckCommentsKey = ".Check Comments = "_cp866;

inline constexpr TextView kUsage =
    "Тестирующая программа должна вызываться со следующими параметрами:"_cp866;
inline constexpr TextView kUsageArguments =
    " <input file> <output file> <answer file> [<result file>]"_cp866;

inline constexpr TextView kMissingFile = "Отсутствует файл "_cp866;
inline constexpr TextView kCannotOpenFile = "Ошибка открытия файла "_cp866;
inline constexpr TextView kReadPastEnd = "Чтение после конца файла"_cp866;
inline constexpr TextView kReadFailed = "Ошибка чтения файла"_cp866;

inline constexpr TextView kWordTooLong = "Слишком длинная строка во входном файле"_cp866;
inline constexpr TextView kUnexpectedEnd =
    "Неожиданный конец файла, ожидалось целое число"_cp866;
inline constexpr TextView kRejectedTokenPrefix = "Вместо "_cp866;
inline constexpr TextView kRejectedTokenSuffix = " ожидалось целое число"_cp866;
inline constexpr TextView kIntegerTooLarge =
    "Слишком большое число (ожидалось Integer)"_cp866;

}  // namespace messages

#endif  // FRAMEWORK_MESSAGES_H_
