#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <stdexcept>
#include <string>

#include "core/base/strings.h"
#include "core/platform/platform.h"
#include "tools/calchost/module_call.h"
#include "tools/calchost/module_locale_win32.h"

namespace calchost {

std::string DefaultMapName() { return "calchost-" + std::to_string(::GetCurrentProcessId()); }

std::string AbsolutePath(const std::string& path) {
  char buffer[MAX_PATH * 2];
  DWORD n = ::GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  return n > 0 && n < sizeof buffer ? std::string(buffer, n) : path;
}

// The module beside this program, loaded as a host would install it.
class ModuleHost::Loaded {
 public:
  Loaded() {
    const std::string dll =
        vc::ExtractFilePath(vc::CurrentPlatform().HostProgramPath()) + "vcardmod.dll";
    module_ = ::LoadLibraryA(dll.c_str());
    if (!module_) throw std::runtime_error("cannot load " + dll);
    entry_ = reinterpret_cast<Entry>(
        reinterpret_cast<void*>(::GetProcAddress(module_, "CalcModuleRun")));
    if (!entry_) {
      ::FreeLibrary(module_);
      throw std::runtime_error(dll + " does not export CalcModuleRun");
    }
  }
  ~Loaded() { ::FreeLibrary(module_); }
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;

  HMODULE Module() const { return module_; }
  int Run(const std::string& mapName) const { return entry_(mapName.c_str()); }

 private:
  using Entry = int(__stdcall*)(const char*);
  HMODULE module_ = nullptr;
  Entry entry_ = nullptr;
};

ModuleHost::ModuleHost(const ModuleCallOptions& options) : options_(options) {
  if (!options.actions.empty())
    throw std::runtime_error("user actions can only be scripted in the native calchost");
  if (options.reload) return;
  const std::int64_t begin = vc::PhaseClockNow();
  loaded_ = std::make_unique<Loaded>();
  if (options.timing) firstLoad_ = {{"call", begin}, {"load library", vc::PhaseClockNow()}};
}

ModuleHost::~ModuleHost() = default;

namespace {

// The module's marks of the call, which it leaves in the environment.
std::vector<vc::PhaseMark> ModulePhaseMarks() {
  const DWORD size = ::GetEnvironmentVariableA(vc::kPhaseMarksVariable, nullptr, 0);
  std::string text(size, '\0');
  const DWORD got = size ? ::GetEnvironmentVariableA(vc::kPhaseMarksVariable, &text[0], size) : 0;
  text.resize(got < size ? got : 0);
  ::SetEnvironmentVariableA(vc::kPhaseMarksVariable, nullptr);
  return vc::ParsePhaseMarks(text);
}

}  // namespace

int ModuleHost::Call(const std::string& mapName, FloatingPointCheck& check) {
  phases_ = std::move(firstLoad_);
  firstLoad_.clear();
  if (phases_.empty()) phases_.push_back({"call", vc::PhaseClockNow()});
  std::unique_ptr<Loaded> forThisCall;
  if (options_.reload) {
    forThisCall = std::make_unique<Loaded>();
    phases_.push_back({"load library", vc::PhaseClockNow()});
  }
  const Loaded& module = forThisCall ? *forThisCall : *loaded_;
  if (options_.timing) ::SetEnvironmentVariableA(vc::kPhaseMarksVariable, "?");
  int result = 0;
  {
    ModuleDecimalSeparator separator(module.Module(), options_.decimalSeparator);
    result = CallWithFloatingPoint(options_.fpuControl, [&] { return module.Run(mapName); }, check);
  }
  const std::int64_t returned = vc::PhaseClockNow();
  if (options_.timing)
    for (vc::PhaseMark& mark : ModulePhaseMarks()) phases_.push_back(std::move(mark));
  phases_.push_back({"return", returned});
  if (forThisCall) {
    forThisCall.reset();
    phases_.push_back({"free library", vc::PhaseClockNow()});
  }
  if (!options_.timing) phases_.clear();
  return result;
}

namespace {

// Every heap of the process walked: exact where private bytes move in
// whole pages.
std::int64_t HeapBytesInUse() {
  HANDLE heaps[256];
  const DWORD count = ::GetProcessHeaps(256, heaps);
  std::int64_t busy = 0;
  for (DWORD i = 0; i < count && i < 256; ++i) {
    if (!::HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (::HeapWalk(heaps[i], &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += std::int64_t(entry.cbData);
    ::HeapUnlock(heaps[i]);
  }
  return busy;
}

// The GDI objects the process holds. Wine counts none for GetGuiResources,
// but takes a handle's index alone as a handle: the live ones are found by
// asking each index for its object type.
int GdiObjects() {
  const DWORD counted = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  if (counted) return int(counted);
  int live = 0;
  for (ULONG_PTR index = 1; index < 0x10000; ++index)
    if (::GetObjectType(reinterpret_cast<HGDIOBJ>(index))) ++live;
  return live;
}

}  // namespace

ProcessUsage MeasureProcess() {
  ProcessUsage usage;
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (::GetProcessMemoryInfo(::GetCurrentProcess(),
                             reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory))
    usage.privateBytes =
        std::int64_t(memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage);
  usage.heapBytes = HeapBytesInUse();
  usage.gdiObjects = GdiObjects();
  // A process with windows always holds USER objects; none means the
  // system does not count them (Wine).
  const DWORD user = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
  usage.userObjects = user ? int(user) : -1;
  HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot != INVALID_HANDLE_VALUE) {
    usage.threads = 0;
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    for (BOOL more = ::Thread32First(snapshot, &thread); more;
         more = ::Thread32Next(snapshot, &thread))
      if (thread.th32OwnerProcessID == ::GetCurrentProcessId()) ++usage.threads;
    ::CloseHandle(snapshot);
  }
  return usage;
}

}  // namespace calchost
#endif
