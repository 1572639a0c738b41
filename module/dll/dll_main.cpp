// Loading and unloading the library: the module's cursors and the colour
// scheme's class are registered once for the process; the cursors, and the
// window classes that the first call registered for the library's lifetime,
// go when the library goes. Nothing here calls into the sound system: the
// loader lock is held, and the sound of a call has ended with the call
// (FinishWave).
#include "shell/win32/win32_api.h"

#include "module/forms/library_start.h"
#include "shell/win32/control_window.h"
#include "shell/win32/cursors.h"

// The C++ run-time linked into this library keeps a reserve for exceptions
// thrown when memory has run out (about 70 KB); it gives it back only here.
// A host that loads and frees the library for every call would otherwise
// lose it each time.
namespace __gnu_cxx {
void __freeres() noexcept;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      ::DisableThreadLibraryCalls(instance);
      vc::win::RegisterModuleCursors(instance);
      vc::StartLibraryServices();
      break;
    case DLL_PROCESS_DETACH:
      // At process exit (reserved set) the memory goes with the process
      // anyway, and other threads of the system may be gone already.
      if (!reserved) {
        vc::win::ReleaseHeldOwnWindowClasses();
        vc::win::ReleaseModuleCursors();
        __gnu_cxx::__freeres();
      }
      break;
    default:
      break;
  }
  return TRUE;
}
