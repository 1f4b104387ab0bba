#ifndef TESTS_E2E_RUNNER_CASE_SCRATCH_H_
#define TESTS_E2E_RUNNER_CASE_SCRATCH_H_

#include <filesystem>
#include <string>

#include "case_folder.h"

namespace e2e {

// Copies the case's data files into scratch, then carries out its file
// steps in order.
void PrepareScratch(const CaseFolder& folder, const std::filesystem::path& scratch);

// A name the setup gives, inside scratch: no "..", no absolute path, no
// symlink on the way. Throws CaseBroken otherwise.
std::filesystem::path Confined(const std::filesystem::path& scratch, const std::string& name);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_CASE_SCRATCH_H_
