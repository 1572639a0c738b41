#include "core/base/phase_marks.h"

#include <chrono>
#include <cstdlib>

namespace vc {

namespace {

// The module runs on one thread, the host's; so do the marks.
bool g_recording = false;
std::vector<PhaseMark> g_marks;

}  // namespace

std::int64_t PhaseClockNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void StartPhaseMarks() {
  g_marks.clear();
  g_marks.reserve(16);
  g_recording = true;
}

bool PhaseMarksRecording() { return g_recording; }

void MarkPhaseEnd(const char* phase) {
  if (!g_recording) return;
  const std::int64_t now = PhaseClockNow();
  for (const PhaseMark& mark : g_marks)
    if (mark.phase == phase) return;
  g_marks.push_back(PhaseMark{phase, now});
}

std::vector<PhaseMark> TakePhaseMarks() {
  g_recording = false;
  std::vector<PhaseMark> marks;
  marks.swap(g_marks);
  return marks;
}

std::string PhaseMarksText(const std::vector<PhaseMark>& marks) {
  std::string text;
  for (const PhaseMark& mark : marks)
    text += mark.phase + "=" + std::to_string(mark.nanoseconds) + ";";
  return text;
}

std::vector<PhaseMark> ParsePhaseMarks(const std::string& text) {
  std::vector<PhaseMark> marks;
  std::size_t start = 0;
  for (;;) {
    const std::size_t equals = text.find('=', start);
    const std::size_t end = text.find(';', start);
    if (equals == std::string::npos || end == std::string::npos || equals > end) break;
    const std::string number = text.substr(equals + 1, end - equals - 1);
    char* stop = nullptr;
    const long long value = std::strtoll(number.c_str(), &stop, 10);
    if (number.empty() || *stop != '\0') break;
    marks.push_back(PhaseMark{text.substr(start, equals - start), value});
    start = end + 1;
  }
  return marks;
}

}  // namespace vc
