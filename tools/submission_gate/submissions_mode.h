#ifndef TOOLS_SUBMISSION_GATE_SUBMISSIONS_MODE_H_
#define TOOLS_SUBMISSION_GATE_SUBMISSIONS_MODE_H_

#include "framework/message.h"

// diepath-judge submissions: every submission of a submissions folder, built
// by the gate itself, run on every test of one or more sets; the table of
// verdicts, the outcomes that contradict a submission's folder, the set's
// weak spots and the time limit's margins. argv[0] is the mode's name.
int JudgeSubmissions(int argc, char** argv, Language language);

#endif  // TOOLS_SUBMISSION_GATE_SUBMISSIONS_MODE_H_
