#ifndef FRAMEWORK_RESULT_CODE_H_
#define FRAMEWORK_RESULT_CODE_H_

#include <cstdint>

// A verdict code. Every 8-bit value is meaningful: 3 and 4 are invalid and
// end as a failure, 7 and above (and the negatives) are partial answers worth
// code - 6 points.
enum ResultCode : int8_t {
  ResultOk = 0,
  ResultWrongAnswer = 1,
  ResultPresentationError = 2,
  ResultFail = 5,
  ResultPartial = 6,
};

#endif  // FRAMEWORK_RESULT_CODE_H_
