#ifndef FRAMEWORK_CHECK_OBSERVER_H_
#define FRAMEWORK_CHECK_OBSERVER_H_

#include <cstdint>

#include "framework/check_stream.h"
#include "framework/text.h"

// What the check sees as it goes, for runs inside another program (the
// jury's tools, the tests), so that they tell why from the check itself and
// never retrace it. The native checker installs none: its check tests for
// one once a run, and then runs as if there could be none.
class CheckObserver {
 public:
  // A length read as a number: the claimed one, from the output, and the
  // jury's, from the answer.
  virtual void LengthRead(StreamRole /*role*/, int32_t /*length*/) {}
  // The path's cell number index (from 1) read, by its letter and digit
  // indices; before the input is read.
  virtual void CellRead(int32_t /*index*/, int32_t /*letter*/,
                        int32_t /*digit*/) {}
  // The die on the path's cell number index, the start included: its
  // orientation, the face at the scored position and that face's number.
  virtual void DieOn(int32_t /*index*/, int32_t /*orientation*/,
                     int32_t /*face*/, int32_t /*scored*/) {}
  // The run ends on what a file holds or lacks: whose file, the byte offset
  // where the fault was found (the token's start; where reading stopped when
  // there is no token) and the token read there, cut to 255; empty when the
  // check read none there.
  virtual void FaultFound(StreamRole /*role*/, int64_t /*offset*/,
                          TextView /*token*/) {}

 protected:
  ~CheckObserver() = default;
};

// Null (the default) observes nothing. Not owned; it must outlive the runs.
void InstallCheckObserver(CheckObserver* observer);
CheckObserver* InstalledCheckObserver();

// For the fault sites, all off the accepted path.
void ObserveFault(StreamRole role, int64_t offset, TextView token = TextView());

#endif  // FRAMEWORK_CHECK_OBSERVER_H_
