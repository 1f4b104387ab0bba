/*
 * Holds the framework's message texts as compile-time constants, each a Russian and English pair
 * that may carry placeholders in braces. Quit pairs a verdict text with a comment built from
 * another message, and start-up picks its comment by what went wrong with a file. The pointer
 * table at the end gathers the messages, while the result file's keys stand apart because they are
 * not translated.
 */
#ifndef FRAMEWORK_MESSAGES_H_
#define FRAMEWORK_MESSAGES_H_

#include "framework/message.h"
#include "framework/text.h"

// The framework's part of the catalogue: every verdict text and every
// comment that start-up, the streams and Quit can give, in Russian, as the
// native checker shows it, and in English. The problem's own comments are in
// die_path/verdict_messages.h.
namespace messages {

inline constexpr Message kOk = {"ok"_ru, "ok"};
inline constexpr Message kWrongAnswer = {"WA Неверный ответ"_ru,
                                         "WA Wrong answer"};
inline constexpr Message kPresentationError = {
    "PE Неверный формат вывода"_ru, "PE Wrong output format"};
// The value follows "PC" directly and is the code less 6: code 9 shows "PC3", code -1 shows
// "PC-7", and code 6 shows a bare "PC".
inline constexpr Message kPartial = {"PC{points} Частично верный ответ"_ru,
                                     "PC{points} Partially correct answer"};
// Shared by every failure, whatever its cause; the comment beside it tells the cause.
inline constexpr Message kFailure = {"ОШИБКА"_ru, "ERROR"};

// Replaces the caller's comment when an ok verdict finds more than blanks left in the output.
inline constexpr Message kExtraOutput = {
    "Лишняя информация в выходном файле"_ru,
    "Extra data in the output file"};
// Given for codes 3 and 4, in place of the caller's comment and note.
inline constexpr Message kInvalidResultCode = {
    "Неверный код результата проверки"_ru, "Invalid check result code"};
inline constexpr Message kCannotCreateResultFile = {
    "Невозможно создать файл с результатом проверки {file}"_ru,
    "Cannot create the check result file {file}"};

// Only braces mark a placeholder, so the angle brackets are printed as they stand. The line break
// is written out as CR LF because the text reaches the console as bytes.
inline constexpr Message kUsage = {
    "Тестирующая программа должна вызываться со следующими параметрами:\r\n"
    "{program} <input file> <output file> <answer file> [<result file>]"_ru,
    "The checker must be called with the following parameters:\r\n"
    "{program} <input file> <output file> <answer file> [<result file>]"};

// Used when a file did not open and its stream recorded no fault; with a fault, start-up chooses
// kCannotOpenFile. For the output file that choice also separates a presentation error from a
// failure.
inline constexpr Message kMissingFile = {"Отсутствует файл {file}"_ru,
                                         "Missing file {file}"};
inline constexpr Message kCannotOpenFile = {
    "Ошибка открытия файла {file}"_ru, "Cannot open file {file}"};
// Out of descriptors or memory: the machine's fault, whichever file it was.
inline constexpr Message kCannotOpenFileNoResources = {
    "Ошибка открытия файла ({file})"_ru, "Cannot open file ({file})"};
inline constexpr Message kReadPastEnd = {"Чтение после конца файла"_ru,
                                         "Read past the end of the file"};
inline constexpr Message kReadFailed = {"Ошибка чтения файла"_ru,
                                        "Error reading the file"};

inline constexpr Message kWordTooLong = {
    "Слишком длинная строка во входном файле"_ru,
    "A word in the file is too long"};
inline constexpr Message kUnexpectedEnd = {
    "Неожиданный конец файла, ожидалось целое число"_ru,
    "Unexpected end of file, an integer was expected"};
// The quotes are the message's own text, outside the braces, so they stay even around an empty
// token.
inline constexpr Message kRejectedToken = {
    "Вместо \"{token}\" ожидалось целое число"_ru,
    "An integer was expected instead of \"{token}\""};
// The English spells out the limits that kIntegerLowest and kIntegerHighest set in
// reading_rules.h; a change to those must be repeated here by hand.
inline constexpr Message kIntegerTooLarge = {
    "Слишком большое число (ожидалось Integer)"_ru,
    "Number out of range (an integer from -32768 to 32767 was expected)"};

// Filled by hand: a message added above is not in the table until its address is listed here, and
// the compiler will not point out the omission.
inline constexpr const Message* kFrameworkCatalogue[] = {
    &kOk,           &kWrongAnswer,    &kPresentationError,
    &kPartial,      &kFailure,        &kExtraOutput,
    &kInvalidResultCode, &kCannotCreateResultFile, &kUsage,
    &kMissingFile,   &kCannotOpenFile,
    &kCannotOpenFileNoResources, &kReadPastEnd, &kReadFailed,
    &kWordTooLong,  &kUnexpectedEnd,  &kRejectedToken,
    &kIntegerTooLarge,
};

// The result file's keys: the protocol's, in no language.
inline constexpr TextView kResultNumberKey = ".Result Number = ";
// The longest key, 22 bytes. Quit's bound for the result file, 3 * (22 + 255 + 2) = 837 bytes in a
// buffer of 1024, rests on that length.
inline constexpr TextView kResultDescriptionKey = ".Result Description = ";
inline constexpr TextView kCheckCommentsKey = ".Check Comments = ";

}  // namespace messages

#endif  // FRAMEWORK_MESSAGES_H_
