#ifndef TOOLS_JURY_KIT_LIMIT_TEXTS_H_
#define TOOLS_JURY_KIT_LIMIT_TEXTS_H_

#include "problem_limits.h"
#include "tools/jury_kit/user_language.h"

// The part of the tools' catalogue that names the problem's own limits.
// Apart from tool_texts.h, which the packages' validators carry without the
// build's limits.
namespace texts {

// diepath-judge run|stress
inline constexpr ToolText kJudgeTimeLimitHelp = {
    "время процессора на тест, мс (по умолчанию " PROBLEM_TIME_LIMIT_MS_TEXT ")",
    "CPU time per test, ms (default " PROBLEM_TIME_LIMIT_MS_TEXT ")"};
inline constexpr ToolText kJudgeMemoryLimitHelp = {
    "резидентная память, МиБ (по умолчанию " PROBLEM_MEMORY_LIMIT_MIB_TEXT ")",
    "resident memory, MiB (default " PROBLEM_MEMORY_LIMIT_MIB_TEXT ")"};

// diepath-judge submissions
inline constexpr ToolText kSubmissionsTimeLimitHelp = {
    "предел времени ЦП задачи, мс (по умолчанию " PROBLEM_TIME_LIMIT_MS_TEXT ")",
    "the problem's CPU time limit, ms (default " PROBLEM_TIME_LIMIT_MS_TEXT ")"};
inline constexpr ToolText kSubmissionsMemoryLimitHelp = {
    "предел памяти задачи, МиБ (по умолчанию " PROBLEM_MEMORY_LIMIT_MIB_TEXT ")",
    "the problem's memory limit, MiB (default " PROBLEM_MEMORY_LIMIT_MIB_TEXT ")"};

}  // namespace texts

#endif  // TOOLS_JURY_KIT_LIMIT_TEXTS_H_
