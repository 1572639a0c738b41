#pragma once
// Folders beside the host program.
#include <string>

namespace vc {

// Folder of the host program's file, with its trailing separator.
std::string HostProgramFolder();
// "PLUGINS\TMP\" below the host program's folder, created when missing
// (a folder that cannot be created is not reported).
std::string GetPluginTempFolder();
// True only for an existing folder.
bool IsDirectory(const std::string& path);

}  // namespace vc
