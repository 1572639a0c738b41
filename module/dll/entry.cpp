// The library's one export. The host calls it on its user-interface thread
// and gets control back when the module's window has closed.
#include "shell/win32/win32_api.h"
#include <ole2.h>

#include <string>

#include "core/base/phase_marks.h"
#include "core/platform/floating_point.h"
#include "core/ui/window_system.h"
#include "module/forms/module_run.h"
#include "shell/win32/control_window.h"
#include "shell/win32/sound.h"
#include "shell/win32/win32_window_system.h"

// Exported through vcardmod.def only, so the name stays undecorated.
extern "C" int __stdcall CalcModuleRun(const char* mapName);

namespace {

// OLE for the calling thread, for the length of one call: drag and drop
// needs it, and the host's thread may not have it. Only a successful
// initialisation is balanced.
class OleForThisCall {
 public:
  OleForThisCall() : initialised_(SUCCEEDED(::OleInitialize(nullptr))) {}
  ~OleForThisCall() {
    if (initialised_) ::OleUninitialize();
  }
  OleForThisCall(const OleForThisCall&) = delete;
  OleForThisCall& operator=(const OleForThisCall&) = delete;

 private:
  bool initialised_;
};

// calchost run --timing asks for the marks of a call through the
// environment and reads them back from there (phase_marks.h).
bool PhaseMarksAsked() {
  char probe[4];
  return ::GetEnvironmentVariableA(vc::kPhaseMarksVariable, probe, sizeof probe) > 0;
}

void HandPhaseMarksBack() {
  const std::string text = vc::PhaseMarksText(vc::TakePhaseMarks());
  ::SetEnvironmentVariableA(vc::kPhaseMarksVariable, text.c_str());
}

}  // namespace

extern "C" int __stdcall CalcModuleRun(const char* mapName) {
  // The host's floating-point settings may let exceptions trap; everything
  // below, the system's work for the module included, runs with them
  // masked, and the host gets its own settings back.
  vc::MaskedFloatingPoint floatingPoint;
  const bool timing = PhaseMarksAsked();
  if (timing) vc::StartPhaseMarks();
  // The host cannot take a C++ exception: nothing passes this point.
  try {
    vc::win::HoldOwnWindowClasses(vc::win::ThisModule());
    OleForThisCall ole;
    vc::win::Win32WindowSystem windows;
    vc::ui::ScopedWindowSystem current(windows);
    vc::MarkPhaseEnd("entry");
    vc::RunCalcModule(mapName);
  } catch (...) {
  }
  vc::MarkPhaseEnd("window system closed");
  // The host may free the library as soon as the call returns: the sound
  // of an automatic import ends now, while the sound system may be called.
  vc::win::FinishWave();
  vc::MarkPhaseEnd("sound finished");
  if (timing) HandPhaseMarksBack();
  return 0;
}
