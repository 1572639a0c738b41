#include <windows.h>

// Exported through vcardmod.def only, so the name stays undecorated.
extern "C" int __stdcall CalcModuleRun(const char* mapName);

extern "C" int __stdcall CalcModuleRun(const char*) { return 0; }
