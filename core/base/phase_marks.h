#pragma once
// Where one call of the module spends its time: the call marks the end of
// each of its phases, and `calchost run --timing` prints the differences.
// Nothing is kept unless the recording was started, so an ordinary call
// pays one test per mark.
//
// The module library and calchost.exe each hold their own copy of this
// code; on Windows the module hands its marks to the host in the process's
// environment variable kPhaseMarksVariable (the library has one export, so
// there is no other way in). Both copies read the same clock, the system's
// steady one, so their times can be subtracted.
#include <cstdint>
#include <string>
#include <vector>

namespace vc {

// Set (to anything) by a host that wants the marks of its next call; the
// module replaces it with PhaseMarksText of the call's marks.
constexpr const char kPhaseMarksVariable[] = "VCARDMOD_PHASES";

struct PhaseMark {
  std::string phase;        // the phase that ended, e.g. "forms"
  std::int64_t nanoseconds;  // on the steady clock
};

std::int64_t PhaseClockNow();

// Starts recording, forgetting earlier marks.
void StartPhaseMarks();
bool PhaseMarksRecording();
// When recording: notes that phase ended now. A phase that has ended once
// keeps its first mark (the first paint of a window that paints often).
void MarkPhaseEnd(const char* phase);
// The marks since StartPhaseMarks, in order; recording stops.
std::vector<PhaseMark> TakePhaseMarks();

// "phase=nanoseconds;" for each mark, and back. A text that is not such a
// list reads as the marks before the first fault.
std::string PhaseMarksText(const std::vector<PhaseMark>& marks);
std::vector<PhaseMark> ParsePhaseMarks(const std::string& text);

}  // namespace vc
