#pragma once
// What link opening needs from the operating system's shell: the program
// the system associates with a file, the shell's verbs, process starts, the
// state of the right Ctrl key and the system folder. The Windows
// implementation lives in shell/win32; the POSIX stand-in (shell/posix)
// finds, opens and starts nothing. Tests put a fake in its place.
//
// The calls hand back the system's own answers (result codes, the raw
// result buffer): what they mean is decided in the portable code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vc {

// How the main window of a started program shows.
enum class WindowShow { Normal, Minimised };

class SystemShell {
 public:
  virtual ~SystemShell() = default;

  // Size of the result buffer of FindExecutable, in bytes.
  static constexpr std::size_t kFindExecutableBuffer = 260;

  // The system's FindExecutable for a file: its result code (above 32 when
  // a program was found) and the result buffer exactly as the system left
  // it (kFindExecutableBuffer bytes, all NUL before the call).
  virtual std::intptr_t FindExecutable(const std::string& file, std::string& buffer) = 0;
  // The system shell performs verb (empty: the default verb) on file, which
  // is passed as given, owned by the current foreground window and shown
  // normally. Returns the shell's result code (above 32 on success).
  virtual std::intptr_t ShellExecute(const std::string& verb, const std::string& file) = 0;
  // Starts a process for the complete command line: no inherited handles,
  // the default environment and folder, its main window shown as asked.
  // With wait it returns only when the process has ended, keeping the
  // windows of this thread painted meanwhile. The process's handles are
  // closed in every case. False when it could not be started.
  virtual bool StartProcess(const std::string& commandLine, WindowShow show, bool wait) = 0;
  // True while the right Ctrl key is held down.
  virtual bool RightCtrlDown() = 0;
  // The operating system's system folder as the system names it.
  virtual std::string SystemFolder() = 0;
  // The folders the system looks in, after the program's own folder, for a
  // program named without a folder: the system folder, the 16-bit system
  // folder, the Windows folder, then the folders of PATH, in order. The
  // current folder, which the system would look in second, is not among
  // them.
  virtual std::vector<std::string> ProgramSearchFolders() = 0;
};

// The shell in use. Defaults to the implementation linked in.
SystemShell& CurrentSystemShell();
// Replaces the shell (tests, tools); nullptr restores the default.
void SetSystemShell(SystemShell* shell);
// The built-in implementation of this build (Windows or POSIX).
SystemShell& DefaultSystemShell();

// Sets a shell for a scope and restores the previous one.
class ScopedSystemShell {
 public:
  explicit ScopedSystemShell(SystemShell& shell);
  ~ScopedSystemShell();
  ScopedSystemShell(const ScopedSystemShell&) = delete;
  ScopedSystemShell& operator=(const ScopedSystemShell&) = delete;

 private:
  SystemShell* previous_;  // not owned; nullptr: the default
};

}  // namespace vc
