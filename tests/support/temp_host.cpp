#include "tests/support/temp_host.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vc::test {

namespace {

long ProcessId() {
#ifdef _WIN32
  return long(::GetCurrentProcessId());
#else
  return long(::getpid());
#endif
}

std::atomic<int> g_counter{0};

}  // namespace

TempHost::TempHost(const std::string& programName) : TempHost(ownPlatform_, programName) {}

TempHost::TempHost(OverridingPlatform& platform, const std::string& programName)
    : ownPlatform_(DefaultPlatform()), platform_(&platform) {
  namespace fs = std::filesystem;
  // Wine reuses small process ids, and a folder that a file dialog has
  // looked into is sometimes left behind, because Wine will not remove it:
  // a name that stands already and cannot be cleared is passed over.
  fs::path dir;
  for (;;) {
    dir = fs::temp_directory_path() /
          ("vcardmod-test-" + std::to_string(ProcessId()) + "-" + std::to_string(++g_counter));
    std::error_code stale;
    fs::remove_all(dir, stale);
    if (!fs::exists(dir)) break;
  }
  fs::create_directories(dir);
  folder_ = dir.string();
#ifdef _WIN32
  folder_ += "\\";
#else
  folder_ += "/";
#endif
  platform_->SetHostProgramPath(folder_ + programName);
  SetPlatform(platform_);
}

TempHost::~TempHost() {
  SetPlatform(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(folder_), ignored);
}

std::string TempHost::Write(const std::string& name, const std::string& content) const {
  std::ofstream out(folder_ + name, std::ios::binary);
  out.write(content.data(), std::streamsize(content.size()));
  if (!out) throw std::runtime_error("cannot write " + folder_ + name);
  return folder_ + name;
}

std::string TempHost::Read(const std::string& name) const {
  std::ifstream in(folder_ + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string UniqueMapName(const std::string& prefix) {
  return prefix + "-" + std::to_string(ProcessId()) + "-" + std::to_string(++g_counter);
}

}  // namespace vc::test
