// Loading and unloading the library: the module's cursors and the colour
// scheme's class are registered once for the process, and whatever outlives
// a module call (the sound that may still play) is released when the
// library goes.
#include "shell/win32/win32_api.h"

#include "core/theme/color_wrapper.h"
#include "shell/win32/cursors.h"
#include "shell/win32/sound.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      ::DisableThreadLibraryCalls(instance);
      vc::win::RegisterModuleCursors(instance);
      vc::RegisterColorWrapper();
      break;
    case DLL_PROCESS_DETACH:
      // At process exit (reserved set) the system's threads are gone
      // already; stopping a sound then could wait forever, and the memory
      // goes with the process anyway.
      if (!reserved) {
        vc::win::StopWaveAndRelease();
        vc::win::ReleaseModuleCursors();
      }
      break;
    default:
      break;
  }
  return TRUE;
}
