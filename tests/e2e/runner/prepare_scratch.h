#ifndef TESTS_E2E_RUNNER_PREPARE_SCRATCH_H_
#define TESTS_E2E_RUNNER_PREPARE_SCRATCH_H_

#include <filesystem>

#include "case_definition.h"
#include "setup_script.h"

namespace e2e {

// Copies the case's data files into scratch, then carries out the setup's
// file steps in order. Every name a step makes or changes stays inside
// scratch: no "..", no absolute path, no symlink on the way.
void PrepareScratch(const CaseDefinition& definition, const SetupScript& setup,
                    const std::filesystem::path& scratch);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_PREPARE_SCRATCH_H_
