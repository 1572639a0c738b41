/*
 * Finds the module DLL beside the running test program and keeps it loaded while an object lives,
 * either as a data file for its resources or fully with its CalcModuleRun export looked up; each
 * destructor frees only a handle it got.
 */
#include "tests/win32/module_files.h"

namespace vc::test {

std::string TestProgramFolder() {
  char path[MAX_PATH * 2] = {};
  DWORD n = ::GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, n);
  // When the path has no separator, find_last_of gives npos, and npos + 1 wraps to 0, so the
  // folder comes back empty instead of throwing.
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

std::string ModulePath() { return TestProgramFolder() + "vcardmod.dll"; }

ModuleResources::ModuleResources()
    : module_(::LoadLibraryExA(ModulePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

ModuleResources::~ModuleResources() {
  if (module_) ::FreeLibrary(module_);
}

LoadedModule::LoadedModule() : module_(::LoadLibraryA(ModulePath().c_str())) {
  if (module_)
    entry_ = reinterpret_cast<Entry>(
        reinterpret_cast<void*>(::GetProcAddress(module_, "CalcModuleRun")));
}

LoadedModule::~LoadedModule() {
  if (module_) ::FreeLibrary(module_);
}

int LoadedModule::Run(const std::string& mapName) const {
  return entry_ ? entry_(mapName.c_str()) : -1;
}

}  // namespace vc::test
