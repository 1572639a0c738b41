#pragma once
// A fresh folder that plays the host program's folder for one test: the
// platform reports a program file inside it, so UserMode.INI, the scheme
// file and PLUGINS\TMP land there. Removed again at the end, and the
// platform set back to the default.
#include <string>

#include "core/platform/platform.h"

namespace vc::test {

class TempHost {
 public:
  // programName: the host program's file name inside the folder.
  explicit TempHost(const std::string& programName = "host.exe");
  // The same with a platform of the test's own (one that counts or fails
  // calls), which must outlive the folder.
  explicit TempHost(OverridingPlatform& platform, const std::string& programName = "host.exe");
  ~TempHost();
  TempHost(const TempHost&) = delete;
  TempHost& operator=(const TempHost&) = delete;

  // The folder, with a trailing separator.
  const std::string& Folder() const { return folder_; }
  std::string Path(const std::string& name) const { return folder_ + name; }
  // Writes the file and returns its path.
  std::string Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;
  OverridingPlatform& Platform() { return *platform_; }

 private:
  std::string folder_;
  OverridingPlatform ownPlatform_;
  OverridingPlatform* platform_;  // ownPlatform_ or the test's; not owned
};

// A mapping name no other test or process uses.
std::string UniqueMapName(const std::string& prefix);

}  // namespace vc::test
