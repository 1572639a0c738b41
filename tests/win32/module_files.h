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

}  // namespace vc::test
