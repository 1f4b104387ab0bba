#ifndef TESTS_E2E_RUNNER_CASE_ERROR_H_
#define TESTS_E2E_RUNNER_CASE_ERROR_H_

#include <stdexcept>

namespace e2e {

// The case folder is malformed, or the runner could not prepare or run it:
// the case fails without the checker being at fault.
class CaseBroken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The case needs something this machine or user cannot give it.
class CaseSkipped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_CASE_ERROR_H_
