// The system shell on Windows: associations, shell verbs and process starts
// through the ANSI API, the keyboard state of this thread.
#include "shell/win32/win32_api.h"

#include <algorithm>
#include <vector>

#include "core/links/system_shell.h"
#include "shell/win32/paint_messages.h"
#include "shell/win32/unique_any.h"

namespace vc {

namespace {

// How often a started program is looked at while waiting for it to end.
constexpr DWORD kWaitPollMs = 100;

class Win32SystemShell : public SystemShell {
 public:
  std::intptr_t FindExecutable(const std::string& file, std::string& buffer) override {
    buffer.assign(kFindExecutableBuffer, '\0');
    return reinterpret_cast<std::intptr_t>(::FindExecutableA(file.c_str(), nullptr, &buffer[0]));
  }

  std::intptr_t ShellExecute(const std::string& verb, const std::string& file) override {
    return reinterpret_cast<std::intptr_t>(
        ::ShellExecuteA(::GetForegroundWindow(), verb.empty() ? nullptr : verb.c_str(),
                        file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  }

  bool StartProcess(const std::string& commandLine, WindowShow show, bool wait) override {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = WORD(show == WindowShow::Minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    // CreateProcessA may write into the command line.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started))
      return false;
    win::unique_handle process(started.hProcess);
    win::unique_handle thread(started.hThread);
    if (wait) {
      while (::WaitForSingleObject(process.get(), kWaitPollMs) == WAIT_TIMEOUT)
        win::ProcessPaintMessages();
    }
    return true;
  }

  bool RightCtrlDown() override {
    // The state as of the message being handled: the click that follows a
    // link, not whatever the keyboard does by the time we ask.
    return (::GetKeyState(VK_RCONTROL) & 0x8000) != 0;
  }

  std::string SystemFolder() override {
    char folder[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryA(folder, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::string(folder, n) : std::string();
  }

  std::vector<std::string> ProgramSearchFolders() override {
    std::vector<std::string> folders;
    if (std::string system = SystemFolder(); !system.empty()) folders.push_back(system);
    char windows[MAX_PATH] = {};
    const UINT n = ::GetWindowsDirectoryA(windows, MAX_PATH);
    if (n > 0 && n < MAX_PATH) {
      folders.push_back(std::string(windows, n) + "\\System");
      folders.push_back(std::string(windows, n));
    }
    for (std::string folder : PathFolders()) {
      // A folder of PATH may be written in double quotes.
      if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
        folder = folder.substr(1, folder.size() - 2);
      if (!folder.empty()) folders.push_back(folder);
    }
    return folders;
  }

 private:
  static std::vector<std::string> PathFolders() {
    const DWORD size = ::GetEnvironmentVariableA("PATH", nullptr, 0);
    if (size == 0) return {};
    std::string path(size, '\0');
    const DWORD got = ::GetEnvironmentVariableA("PATH", &path[0], size);
    path.resize(got < size ? got : 0);
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= path.size()) {
      const std::size_t end = std::min(path.find(';', start), path.size());
      folders.push_back(path.substr(start, end - start));
      start = end + 1;
    }
    return folders;
  }
};

}  // namespace

SystemShell& DefaultSystemShell() {
  static Win32SystemShell shell;
  return shell;
}

}  // namespace vc
