#pragma once
// The module DLL beside the test program (all build outputs land in one
// folder), loaded for its resources only or as the host would load it.
#include "shell/win32/win32_api.h"

#include <string>

namespace vc::test {

// Folder of the running test program, with its trailing backslash.
std::string TestProgramFolder();
// TestProgramFolder() + "vcardmod.dll".
std::string ModulePath();

// LoadLibraryEx as a data file: resources without running any code.
class ModuleResources {
 public:
  ModuleResources();
  ~ModuleResources();
  ModuleResources(const ModuleResources&) = delete;
  ModuleResources& operator=(const ModuleResources&) = delete;
  HMODULE Get() const { return module_; }

 private:
  HMODULE module_;
};

// The DLL loaded as a host loads it (its DllMain runs), with its export.
class LoadedModule {
 public:
  LoadedModule();
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;
  bool Loaded() const { return entry_ != nullptr; }
  // CalcModuleRun(mapName).
  int Run(const std::string& mapName) const;

 private:
  using Entry = int(__stdcall*)(const char*);
  HMODULE module_;
  Entry entry_ = nullptr;
};

}  // namespace vc::test
