// Link opening on the real system: the command lines the system splits,
// programs started from the program list and through the shell's
// associations (a harmless probe program of our own that notes how it was
// started), a label's link followed from the keyboard, the wait for a
// program, paint messages and the right Ctrl key.
#include "shell/win32/win32_api.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/strings.h"
#include "core/links/command_line.h"
#include "core/links/open_link.h"
#include "core/links/process_start.h"
#include "core/links/program_search.h"
#include "core/links/shell_open.h"
#include "core/links/system_shell.h"
#include "core/services/message_box.h"
#include "shell/win32/paint_messages.h"
#include "shell/win32/win32_window_system.h"
#include "tests/support/temp_host.h"
#include "tests/win32/module_files.h"
#include "tests/win32/time_scale.h"
#include "tests/win32/window_driver.h"
#include "tests/win32/window_probes.h"

namespace vc {
namespace {

using test::WindowDriver;

// A copy of the probe program at path; Seen() gives what it noted once it
// ran: the show command, then its arguments (program first).
class Probe {
 public:
  explicit Probe(std::string path) : path_(std::move(path)) {
    ::CreateDirectoryA(ExtractFilePath(path_).c_str(), nullptr);
    copied_ = ::CopyFileA((test::TestProgramFolder() + "link_probe.exe").c_str(), path_.c_str(), FALSE);
  }
  bool Copied() const { return copied_; }
  const std::string& Path() const { return path_; }
  bool HasRun() const { return ::GetFileAttributesA((path_ + ".seen").c_str()) != INVALID_FILE_ATTRIBUTES; }
  // Empty when the probe has not run within timeoutMs (stretched by
  // VC_TEST_TIME_SCALE).
  std::vector<std::string> Seen(int timeoutMs = 10000) const {
    timeoutMs *= test::TimeScale();
    // The file can show a moment before Wine lets it be opened; it is read
    // again until it gives its lines or the time is up.
    std::string text;
    for (int waited = 0;; waited += 50) {
      if (HasRun()) text = ReadSeen();
      if (!text.empty() || waited >= timeoutMs) break;
      ::Sleep(50);
    }
    return SplitLines(text);
  }
  void Forget() const { ::DeleteFileA((path_ + ".seen").c_str()); }

 private:
  std::string ReadSeen() const {
    std::ifstream in(path_ + ".seen", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string path_;
  bool copied_ = false;
};

// A file type whose shell association starts the probe, for as long as it
// lives.
class ProbeFileType {
 public:
  ProbeFileType(const std::string& ext, const std::string& program) : ext_(ext) {
    SetDefault(ext_, kProgId);
    SetDefault(std::string(kProgId) + "\\shell\\open\\command", "\"" + program + "\" \"%1\"");
  }
  ~ProbeFileType() {
    ::RegDeleteTreeA(HKEY_CLASSES_ROOT, kProgId);
    ::RegDeleteKeyA(HKEY_CLASSES_ROOT, ext_.c_str());
  }

 private:
  static constexpr const char* kProgId = "vcardmod.linkprobe";
  static void SetDefault(const std::string& key, const std::string& value) {
    HKEY handle = nullptr;
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                          &handle, nullptr) != ERROR_SUCCESS)
      return;
    ::RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     DWORD(value.size() + 1));
    ::RegCloseKey(handle);
  }
  std::string ext_;
};

std::vector<std::string> SplitBySystem(const std::string& commandLine) {
  const std::u16string wide = CurrentPlatform().AnsiToWide(commandLine);
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(reinterpret_cast<const wchar_t*>(wide.c_str()), &count);
  std::vector<std::string> split;
  for (int i = 0; i < count; ++i)
    split.push_back(CurrentPlatform().WideToAnsi(reinterpret_cast<const char16_t*>(args[i])));
  ::LocalFree(args);
  return split;
}

TEST(link_opening, command_lines_split_back_into_exactly_the_program_and_the_file) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Program Files\\Viewer\\view.exe", "C:\\Daten\\Brief an Müller.doc"},
      {"C:\\x.exe", "a\" /evil \"b"},
      {"C:\\x.exe", "C:\\Ordner mit Blank\\"},
      {"C:\\x.exe", "a\\\\\"b\\"},
      {"C:\\x.exe", "\\\\server\\share\\x y"},
      {"C:\\x.exe", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitBySystem(ProgramCommandLine(c.first, c.second)),
              (std::vector<std::string>{c.first, c.second}))
        << c.second;
}

TEST(link_opening, a_program_from_the_program_list_starts_for_its_file_type) {
  test::TempHost host;
  win::Win32WindowSystem windows;
  ui::ScopedWindowSystem current(windows);
  const Probe probe(host.Path("Programme mit Blank\\probe.exe"));
  ASSERT_TRUE(probe.Copied());
  ::CreateDirectoryA(host.Path("PLUGINS").c_str(), nullptr);
  ::CreateDirectoryA(host.Path("Ablage").c_str(), nullptr);
  host.Write("PLUGINS\\OpenFileEx.txt", "; Programme\r\n.VCLINK=" + probe.Path() + "\r\n");
  host.Write("_InternalRootsSetupFile.TXT", "\r\n" + host.Path("Ablage") + "\r\n");
  host.Write("Ablage\\Brief an Müller.vclink", "Hallo");

  OpenLink("[intern]Brief*an*Müller.vclink", "");
  EXPECT_EQ(probe.Seen(), (std::vector<std::string>{std::to_string(SW_SHOWNORMAL), probe.Path(),
                                                    host.Path("Ablage\\Brief an Müller.vclink")}));
}

// The folder of the last card picked is the current folder, and a program
// of the list's name lies there: the one beside the host starts, that one
// never.
TEST(link_opening, a_bare_program_name_is_found_as_windows_finds_it_but_never_in_the_current_folder) {
  test::TempHost host;
  win::Win32WindowSystem windows;
  ui::ScopedWindowSystem current(windows);
  const Probe beside(host.Path("probe-hier.exe"));
  const Probe inCards(host.Path("Karten\\probe-karten.exe"));
  ASSERT_TRUE(beside.Copied() && inCards.Copied());
  ::CreateDirectoryA(host.Path("PLUGINS").c_str(), nullptr);
  host.Write("PLUGINS\\OpenFileEx.txt", ".vchier=probe-hier\r\n.vckarte=probe-karten.exe\r\n");
  host.Write("a.vchier", "x");
  host.Write("a.vckarte", "x");
  char before[MAX_PATH] = {};
  ::GetCurrentDirectoryA(MAX_PATH, before);
  ASSERT_TRUE(::SetCurrentDirectoryA(host.Path("Karten").c_str()));
  // Not found where Windows looks: nothing opens, and the answer says so.
  EXPECT_EQ(ShellOpen("open", host.Path("a.vckarte"), true), kShellFailed);
  EXPECT_EQ(ShellOpen("open", host.Path("a.vchier"), true), kShellOpened);
  ::SetCurrentDirectoryA(before);
  EXPECT_EQ(beside.Seen(), (std::vector<std::string>{std::to_string(SW_SHOWNORMAL), beside.Path(),
                                                     host.Path("a.vchier")}));
  EXPECT_TRUE(inCards.Seen(500).empty());
  // The system's own folders are among those searched.
  EXPECT_TRUE(EqualsNoCase(LocateProgram("notepad"), GetSystemFolder() + "notepad.exe"))
      << LocateProgram("notepad");
}

TEST(link_opening, a_label_link_to_a_real_file_opens_it_through_the_shell) {
  test::TempHost host;
  const Probe probe(host.Path("Werkzeug\\probe.exe"));
  ASSERT_TRUE(probe.Copied());
  const ProbeFileType type(".vclinkshell", probe.Path());
  ::CreateDirectoryA(host.Path("Daten").c_str(), nullptr);
  const std::string document = host.Path("Daten\\Preisliste 2024.vclinkshell");
  host.Write("Daten\\Preisliste 2024.vclinkshell", "Preise");
  EXPECT_TRUE(EqualsNoCase(FindAssociatedProgram(document), probe.Path()))
      << FindAssociatedProgram(document);

  win::Win32WindowSystem windows;
  ui::ScopedWindowSystem current(windows);
  {
    // A press on the link in a message box: the link opens and the box
    // closes.
    WindowDriver driver([](WindowDriver& d) {
      HWND box = d.WaitForWindow("Prüfung Verknüpfung", "VcardModuleDialog");
      if (!box) return;
      HWND label = WindowDriver::FindChild(box, "VcardModuleHtmlLabel", "Preisliste öffnen");
      ::PostMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
      d.WaitUntilHidden(box);
    });
    ShowMessageBox("<A HREF=\"file://" + document + "\">Preisliste</A> öffnen", "",
                   "Prüfung Verknüpfung");
    EXPECT_FALSE(driver.NetFired()) << "the box stayed open: the link did not open";
  }
  const std::vector<std::string> seen = probe.Seen();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2], document);
}

TEST(link_opening, a_label_link_reached_by_tab_opens_with_enter_and_shows_its_focus) {
  test::TempHost host;
  const Probe probe(host.Path("Werkzeug\\probe.exe"));
  ASSERT_TRUE(probe.Copied());
  const ProbeFileType type(".vclinkkeys", probe.Path());
  const std::string document = host.Path("Preisliste.vclinkkeys");
  host.Write("Preisliste.vclinkkeys", "Preise");

  win::Win32WindowSystem windows;
  ui::ScopedWindowSystem current(windows);
  std::size_t focusPixels = 0;
  bool reached = false;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND box = d.WaitForWindow("Prüfung Tastatur", "VcardModuleDialog");
      if (!box) return;
      HWND label = WindowDriver::FindChild(box, "VcardModuleHtmlLabel", "Siehe Preisliste");
      HWND button = test::FocusIn(d.TestThread());
      if (!label || !button || button == label) return;
      const std::vector<unsigned> before = test::PixelsOf(label);
      // Tab from "Schließen" on to the link of the text.
      WindowDriver::PostKey(button, VK_TAB);
      reached = WindowDriver::WaitUntil([&] { return test::FocusIn(d.TestThread()) == label; });
      focusPixels = test::PixelsChanged(before, test::PixelsOf(label));
      WindowDriver::PostKey(label, VK_RETURN);
      d.WaitUntilHidden(box);
    });
    ShowMessageBox("Siehe <A HREF=\"file://" + document + "\">Preisliste</A>", "",
                   "Prüfung Tastatur");
    EXPECT_FALSE(driver.NetFired()) << "the box stayed open: Enter did not open the link";
  }
  EXPECT_TRUE(reached) << "Tab did not reach the label";
  // The dotted rectangle around "Preisliste": a few dozen pixels at least.
  EXPECT_GT(focusPixels, 40u);
  const std::vector<std::string> seen = probe.Seen();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2], document);
}

TEST(link_opening, programs_start_minimised_and_execute_process_can_wait_for_the_end) {
  test::TempHost host;
  const Probe probe(host.Path("Werkzeug mit Blank\\probe.exe"));
  ASSERT_TRUE(probe.Copied());
  const std::string minimised = std::to_string(SW_SHOWMINIMIZED);

  const DWORD start = ::GetTickCount();
  ExecuteProcess(QuoteArgument(probe.Path()), "--sleep 300", true);
  EXPECT_GE(::GetTickCount() - start, 300u);
  EXPECT_TRUE(probe.HasRun()) << "returned before the program ended";
  EXPECT_EQ(probe.Seen(0), (std::vector<std::string>{minimised, probe.Path(), "--sleep", "300"}));

  // A link to a program starts it minimised, without waiting.
  probe.Forget();
  win::Win32WindowSystem windows;
  ui::ScopedWindowSystem current(windows);
  OpenLink("file://" + probe.Path(), "");
  EXPECT_EQ(probe.Seen(), (std::vector<std::string>{minimised, probe.Path()}));

  // A program that cannot start is ignored.
  ExecuteProcess(QuoteArgument(host.Path("fehlt.exe")), "", true);
  StartProcess(QuoteArgument(host.Path("fehlt.exe")));
}

TEST(link_opening, the_shell_answers_no_program_or_failed_for_what_it_cannot_open) {
  test::TempHost host;
  host.Write("Notiz.vclinkohne", "x");
  EXPECT_EQ(FindAssociatedProgram(host.Path("Notiz.vclinkohne")), "");
  EXPECT_EQ(ShellOpen("open", host.Path("Notiz.vclinkohne"), true), kShellNoProgram);
  EXPECT_EQ(ShellOpen("open", host.Path("Fehlt\\Notiz.vclinkohne"), true), kShellFailed);
}

// A window that counts its paints.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    ::BeginPaint(window, &paint);
    ::EndPaint(window, &paint);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, ::GetWindowLongPtrA(window, GWLP_USERDATA) + 1);
    return 0;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

TEST(link_opening, waiting_paints_the_windows_and_leaves_every_other_message_queued) {
  WNDCLASSA kind{};
  kind.lpfnWndProc = CountingProc;
  kind.lpszClassName = "VcardLinkPaintProbe";
  ::RegisterClassA(&kind);
  HWND top = ::CreateWindowExA(0, kind.lpszClassName, "Malen", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  HWND child = ::CreateWindowExA(0, kind.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                                 top, nullptr, nullptr, nullptr);
  ASSERT_TRUE(top && child);
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
  ::SetWindowLongPtrA(top, GWLP_USERDATA, 0);
  ::SetWindowLongPtrA(child, GWLP_USERDATA, 0);

  ::InvalidateRect(top, nullptr, FALSE);
  ::InvalidateRect(child, nullptr, FALSE);
  ::PostMessageA(top, WM_USER + 9, 0, 0);
  win::ProcessPaintMessages();
  EXPECT_GE(::GetWindowLongPtrA(top, GWLP_USERDATA), 1);
  EXPECT_GE(::GetWindowLongPtrA(child, GWLP_USERDATA), 1);
  EXPECT_TRUE(::PeekMessageA(&message, top, WM_USER + 9, WM_USER + 9, PM_REMOVE))
      << "another message was taken";

  // A quit met on the way stays for the modal loop.
  ::PostQuitMessage(7);
  ::InvalidateRect(top, nullptr, FALSE);
  win::ProcessPaintMessages();
  ASSERT_TRUE(::PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
  ::DestroyWindow(top);
}

TEST(link_opening, the_right_ctrl_key_alone_counts_and_the_system_folder_exists) {
  BYTE keys[256] = {}, saved[256] = {};
  ::GetKeyboardState(saved);
  SystemShell& shell = CurrentSystemShell();
  keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
  ::SetKeyboardState(keys);
  EXPECT_FALSE(shell.RightCtrlDown());
  keys[VK_RCONTROL] = 0x80;
  ::SetKeyboardState(keys);
  EXPECT_TRUE(shell.RightCtrlDown());
  ::SetKeyboardState(saved);

  const std::string system = GetSystemFolder();
  EXPECT_TRUE(EndsWith(system, "\\")) << system;
  EXPECT_TRUE(CurrentPlatform().IsDirectory(system)) << system;
  EXPECT_TRUE(CurrentPlatform().FileExists(system + "NOTEPAD.EXE")) << system;
}

}  // namespace
}  // namespace vc
