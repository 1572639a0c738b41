// calchost link: follows a link as the links of the module's texts are
// followed, and prints what it names and what is done with it.
#include <cstdio>
#include <string>

#include "core/base/strings.h"
#include "core/links/open_link.h"
#include "core/links/system_shell.h"
#include "core/platform/platform.h"
#include "core/ui/headless_window_system.h"
#include "tools/calchost/commands.h"

#ifdef _WIN32
#include "shell/win32/win32_window_system.h"
#endif

namespace calchost {

namespace {

const char kHelp[] =
    "usage: calchost link TEXT [--roots SERVER,INTERN] [--dry-run]\n"
    "Follows the link TEXT as the module follows the links of its texts and prints\n"
    "  path: what it names (an existing file or folder, or an address; empty when\n"
    "        nothing was found)\n"
    "  verb: the shell verb (explore for a folder, open otherwise)\n"
    "then what is done, one line each:\n"
    "  shell: VERB \"PATH\"     the system shell opens it\n"
    "  start: COMMAND LINE    a program starts for it (program list, associated\n"
    "                         program, editor)\n"
    "  start minimised: ...   a link to a program starts it\n"
    "  message: TEXT          the message the user sees\n"
    "  --roots SERVER,INTERN  resolve [SERVER] and [INTERN] against these folders\n"
    "                         (split at the first comma) instead of the roots file\n"
    "                         _InternalRootsSetupFile.TXT beside calchost, which is\n"
    "                         then left alone; without it the file is read and\n"
    "                         rewritten, as the module does\n"
    "  --dry-run              open and start nothing: print what would be done\n"
    "The program list PLUGINS\\OpenFileEx.txt and UserMode.INI beside calchost are\n"
    "used as the module uses them. Natively calchost opens nothing and always\n"
    "acts as with --dry-run.\n"
    "Exit code 0, or 2 on bad arguments.\n";

int Usage(const char* problem) {
  std::fprintf(stderr, "calchost link: %s\n%s", problem, kHelp);
  return 2;
}

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

// What OpenLink would do, printed instead of done: the system is asked only
// what it knows (associations, its folder); the shell opens nothing, no
// program starts, and nobody holds the right Ctrl key.
class DryRunShell : public vc::SystemShell {
 public:
  explicit DryRunShell(vc::SystemShell& system) : system_(system) {}
  std::intptr_t FindExecutable(const std::string& file, std::string& buffer) override {
    return system_.FindExecutable(file, buffer);
  }
  std::intptr_t ShellExecute(const std::string& verb, const std::string& file) override {
    Print("shell: " + verb + " " + file);
    return kShellSuccess;
  }
  bool StartProcess(const std::string& commandLine, vc::WindowShow show, bool) override {
    Print((show == vc::WindowShow::Minimised ? "start minimised: " : "start: ") + commandLine);
    return true;
  }
  bool RightCtrlDown() override { return false; }
  std::string SystemFolder() override { return system_.SystemFolder(); }

 private:
  // What the shell answers when it opened something.
  static constexpr std::intptr_t kShellSuccess = 42;
  vc::SystemShell& system_;  // not owned
};

void FollowPrinting(const vc::TInternalRootClass& roots, const std::string& text) {
  vc::ui::HeadlessWindowSystem windows;
  windows.SetApplicationTitle("calchost");
  windows.OnLog = [](const std::string& line) {
    if (line.compare(0, 9, "message: ") == 0 || line.compare(0, 10, "question: ") == 0 ||
        line == "beep")
      Print(line);
  };
  vc::ui::ScopedWindowSystem scope(windows);
  DryRunShell shell(vc::CurrentSystemShell());
  vc::ScopedSystemShell shellScope(shell);
  vc::OpenLinkWith(roots, text, "");
}

#ifdef _WIN32
// The real thing: message boxes and the program choice show, programs
// start, the shell opens. The boxes' pictures come from the module DLL
// beside calchost when it is there.
void FollowForReal(const vc::TInternalRootClass& roots, const std::string& text) {
  const std::string dll = vc::ExtractFilePath(vc::CurrentPlatform().HostProgramPath()) + "vcardmod.dll";
  HMODULE resources = ::LoadLibraryExA(dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  {
    vc::win::Win32WindowSystem windows(resources);
    vc::ui::ScopedWindowSystem scope(windows);
    vc::OpenLinkWith(roots, text, "");
  }
  if (resources) ::FreeLibrary(resources);
}
#endif

}  // namespace

int RunLink(const Args& args) {
  std::string text, rootsOption;
  bool haveText = false, haveRoots = false, dryRun = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--dry-run") {
      dryRun = true;
    } else if (arg == "--roots") {
      if (i + 1 >= args.size()) return Usage("--roots needs SERVER,INTERN");
      rootsOption = args[++i];
      haveRoots = true;
    } else if (!haveText) {
      text = arg;
      haveText = true;
    } else {
      return Usage("only one TEXT");
    }
  }
  if (!haveText) return Usage("TEXT missing");
  if (vc::Trim(text).empty()) {
    Print("nothing to do: the link is blank");
    return 0;
  }

  vc::TInternalRootClass roots;
  if (haveRoots) {
    const vc::TStringArray parts = vc::SplitString(",", rootsOption, 2, 2);
    roots.ServerRoot = vc::AddTrailingBackslash(parts[0]);
    roots.InternRoot = vc::AddTrailingBackslash(parts[1]);
  } else {
    vc::LoadInternalRoots(roots);
  }
  const vc::LinkTarget target = vc::ResolveLink(roots, text, "");
  Print("path: " + target.Path);
  Print("verb: " + target.Verb);
#ifdef _WIN32
  if (!dryRun) {
    std::fflush(stdout);
    FollowForReal(roots, text);
    return 0;
  }
#else
  static_cast<void>(dryRun);  // natively nothing is opened: always as with --dry-run
#endif
  FollowPrinting(roots, text);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace calchost
