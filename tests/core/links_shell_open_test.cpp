#include "core/links/shell_open.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/links/program_search.h"
#include "core/platform/paths.h"
#include "core/platform/platform.h"
#include "core/ui/headless_window_system.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

using ui::UserAction;

// A host folder of its own, the headless window system for the dialog, and
// the fake shell.
class shell_open : public ::testing::Test {
 protected:
  void WriteList(const std::string& text) {
    std::filesystem::create_directories(host_.Path("PLUGINS"));
    host_.Write("PLUGINS/OpenFileEx.txt", text);
  }
  std::string List() const { return host_.Read("PLUGINS/OpenFileEx.txt"); }

  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::FakeSystemShell shell_;
};

TEST_F(shell_open, the_associated_program_follows_the_buffer_rules) {
  struct Case {
    std::intptr_t code;
    std::string buffer;
    std::string program;
  };
  const Case cases[] = {
      {42, "C:\\Programme\\Zeiger.exe", "C:\\Programme\\Zeiger.exe"},
      {33, std::string("  C:\\x.exe\0alt\0", 15), "C:\\x.exe alt"},
      {32, "C:\\x.exe", ""},
      {31, "C:\\x.exe", ""},
      {0, "C:\\x.exe", ""},
      {42, std::string(300, 'a'), std::string(259, 'a')},
  };
  for (const Case& c : cases) {
    shell_.associations[".doc"] = c.buffer;
    shell_.findCode = c.code;
    EXPECT_EQ(FindAssociatedProgram("C:\\Brief.doc"), c.program) << c.code << " " << c.buffer;
  }
  EXPECT_EQ(FindAssociatedProgram("C:\\ohne.xyz"), "");
}

TEST_F(shell_open, the_shells_answers_map_to_opened_failed_or_no_program) {
  for (int failed : {0, 2, 3, 5, 8, 11, 26, 28, 29, 30, 32}) {
    shell_.shellCode = failed;
    EXPECT_EQ(ShellOpen("open", "C:\\Daten\\x.neu", true), kShellFailed) << failed;
  }
  for (int noProgram : {27, 31}) {
    shell_.shellCode = noProgram;
    EXPECT_EQ(ShellOpen("open", "C:\\Daten\\x.neu", true), kShellNoProgram) << noProgram;
  }
  for (int opened : {1, 4, 33, 42}) {
    shell_.shellCode = opened;
    EXPECT_EQ(ShellOpen("explore", "C:\\Daten\\x.neu", true), kShellOpened) << opened;
  }
  EXPECT_EQ(shell_.LogLines("shell: ").back(), "explore \"C:\\Daten\\x.neu\"");
  EXPECT_TRUE(shell_.LogLines("start").empty());
}

TEST_F(shell_open, the_list_beats_the_association_and_addresses_go_straight_to_the_shell) {
  WriteList(".pdf=C:\\Reader\\reader.exe\r\n.org=C:\\Nie.exe\r\n");
  shell_.associations[".pdf"] = "C:\\System\\pdf.exe";
  shell_.associations[".txt"] = "C:\\Windows\\notepad.exe";

  EXPECT_EQ(ShellOpen("open", "C:\\Daten\\Preise.PDF", true), kShellOpened);
  EXPECT_EQ(ShellOpen("open", "C:\\Daten\\a.txt", true), kShellOpened);
  EXPECT_EQ(shell_.LogLines("start: "),
            (std::vector<std::string>{"\"C:\\Reader\\reader.exe\" \"C:\\Daten\\Preise.PDF\"",
                                      "\"C:\\Windows\\notepad.exe\" \"C:\\Daten\\a.txt\""}));

  shell_.log.clear();
  for (const char* address : {"www.example.org", "http://example.org/a.pdf", "info@example.org"})
    EXPECT_EQ(ShellOpen("open", address, true), kShellOpened) << address;
  EXPECT_TRUE(shell_.LogLines("find: ").empty());
  EXPECT_TRUE(shell_.LogLines("start").empty());
  EXPECT_EQ(shell_.LogLines("shell: "),
            (std::vector<std::string>{"open \"www.example.org\"", "open \"http://example.org/a.pdf\"",
                                      "open \"info@example.org\""}));
}

TEST_F(shell_open, right_ctrl_lets_the_user_choose_and_store_a_program_or_cancel) {
  WriteList("; eigene Programme\r\n.TXT=C:\\Alt\\alt.exe\r\n.csv=C:\\Tab\\t.exe\r\n");

  // Without the right Ctrl key, and without ask, no dialog shows.
  shell_.rightCtrl = false;
  EXPECT_EQ(GetOpenerForFile("C:\\a.txt", true, true).Program, "C:\\Alt\\alt.exe");
  shell_.rightCtrl = true;
  EXPECT_EQ(GetOpenerForFile("C:\\a.txt", false, true).Program, "C:\\Alt\\alt.exe");
  EXPECT_TRUE(windows_.LogLines("dialog: ").empty());

  windows_.Queue(UserAction::ChooseFile("C:\\Tools\\anders.exe"));
  EXPECT_EQ(ShellOpen("open", "C:\\Daten\\a.txt", true), kShellOpened);
  EXPECT_EQ(shell_.LogLines("start: "),
            (std::vector<std::string>{"\"C:\\Tools\\anders.exe\" \"C:\\Daten\\a.txt\""}));
  EXPECT_EQ(List(), "; eigene Programme\r\n.txt=C:\\Tools\\anders.exe\r\n.csv=C:\\Tab\\t.exe\r\n");

  // Cancelled: nothing opens, the list stays, and the answer is "opened".
  shell_.log.clear();
  windows_.Queue(UserAction::CancelDialog());
  EXPECT_EQ(ShellOpen("open", "C:\\Daten\\b.odt", true), kShellOpened);
  EXPECT_TRUE(shell_.LogLines("start").empty());
  EXPECT_TRUE(shell_.LogLines("shell: ").empty());
  EXPECT_EQ(List(), "; eigene Programme\r\n.txt=C:\\Tools\\anders.exe\r\n.csv=C:\\Tab\\t.exe\r\n");
  EXPECT_TRUE(windows_.LogLines("beep").empty());

  // The first choice for a type without a list writes a new list.
  std::filesystem::remove(host_.Path("PLUGINS/OpenFileEx.txt"));
  windows_.Queue(UserAction::ChooseFile("C:\\Odt\\o.exe"));
  EXPECT_EQ(GetOpenerForFile("C:\\Daten\\b.ODT", true, true).Program, "C:\\Odt\\o.exe");
  EXPECT_EQ(List(), ".odt=C:\\Odt\\o.exe\r\n");
}

// The current folder, as a file dialog leaves it, holds a program of every
// name; only the host's folder and the system's program folders count.
TEST_F(shell_open, a_bare_program_is_searched_as_windows_does_but_never_in_the_current_folder) {
  for (const char* folder : {"sys", "win", "cwd"}) std::filesystem::create_directories(host_.Path(folder));
  for (const char* name : {"viewer.exe", "tool.exe", "edit.com", "fehlt.exe", "ohne"})
    host_.Write(std::string("cwd/") + name, "MZ");
  host_.Write("tool.exe", "MZ");
  host_.Write("sys/tool.exe", "MZ");
  host_.Write("sys/edit.com", "MZ");
  host_.Write("win/viewer.exe", "MZ");
  host_.Write("win/ohne", "MZ");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(host_.Path("cwd"));
  // "." and a relative folder of PATH mean the current folder.
  shell_.programFolders = {".", "cwd", host_.Path("sys"), host_.Path("win")};
  WriteList(".pdf=viewer\r\n.txt=tool.exe\r\n.csv=\"edit.com\"\r\n.odt=fehlt.exe\r\n.doc=ohne\r\n");
  for (const char* file : {"C:\\a.pdf", "C:\\a.txt", "C:\\a.csv"})
    EXPECT_EQ(ShellOpen("open", file, true), kShellOpened) << file;
  // Found only in the current folder: not found, and so not opened.
  for (const char* file : {"C:\\a.odt", "C:\\a.doc"})
    EXPECT_EQ(ShellOpen("open", file, true), kShellFailed) << file;
  // Found, but the system cannot start it.
  shell_.startSucceeds = false;
  EXPECT_EQ(ShellOpen("open", "C:\\b.pdf", true), kShellFailed);
  shell_.startSucceeds = true;
  std::filesystem::current_path(before);
  // ".exe" is added only to a name without an extension; the host's own
  // folder comes first.
  EXPECT_EQ(shell_.LogLines("start: "),
            (std::vector<std::string>{"\"" + host_.Path("win\\viewer.exe") + "\" \"C:\\a.pdf\"",
                                      "\"" + HostProgramFolder() + "tool.exe\" \"C:\\a.txt\"",
                                      "\"" + host_.Path("sys\\edit.com") + "\" \"C:\\a.csv\"",
                                      "\"" + host_.Path("win\\viewer.exe") + "\" \"C:\\b.pdf\""}));
}

// "C:tools" in the search folders is drive-relative: it names "tools" below
// whatever the current folder of drive C is, and the file dialog moves that
// folder to wherever the user last picked a card. Such an entry, like "."
// and "tools", is no program folder: a program planted there must never be
// found. The platform here reports every file of such a place as present.
TEST(shell_open_search, a_drive_relative_search_folder_is_no_program_folder) {
  class PlantedEverywhere : public OverridingPlatform {
   public:
    using OverridingPlatform::OverridingPlatform;
    bool FileExists(const std::string& path) override {
      const bool driveRelative = path.size() >= 3 && path[1] == ':' && path[2] != '\\' && path[2] != '/';
      return driveRelative || OverridingPlatform::FileExists(path);
    }
  };
  PlantedEverywhere platform{DefaultPlatform()};
  test::TempHost host{platform, "Host.exe"};
  test::FakeSystemShell shell;
  std::filesystem::create_directories(host.Path("sys"));
  host.Write("sys/tool.exe", "MZ");
  for (const char* planted : {"C:tools", "c:", "D:bin\\", "Z:.", "C:..\\tools"}) {
    shell.programFolders = {planted, host.Path("sys")};
    EXPECT_EQ(LocateProgram("viewer.exe"), "") << planted;
    EXPECT_EQ(LocateProgram("viewer"), "") << planted;
    EXPECT_EQ(LocateProgram("tool"), host.Path("sys\\tool.exe")) << planted;
  }
}

TEST_F(shell_open, the_choice_dialog_offers_programs_and_starts_at_the_known_one) {
  shell_.associations[".txt"] = "C:\\Windows\\notepad.exe";
  ui::OpenDialog withAssociation(nullptr, "a");
  PresetOpenerDialog(withAssociation, "C:\\a.txt", "C:\\Alt\\alt.exe");
  EXPECT_EQ(withAssociation.Filter, "Ausführbare Dateien|*.exe;*.com;*.bat|Alle Dateien|*.*");
  EXPECT_EQ(withAssociation.FileName, "C:\\Windows\\notepad.exe");
  EXPECT_EQ(withAssociation.InitialDir, "");

  ui::OpenDialog withoutAssociation(nullptr, "b");
  PresetOpenerDialog(withoutAssociation, "C:\\a.neu", "C:\\Alt\\alt.exe");
  EXPECT_EQ(withoutAssociation.FileName, "");
  EXPECT_EQ(withoutAssociation.InitialDir, "C:\\Alt\\");
}

TEST_F(shell_open, a_double_quote_never_ends_the_name_the_shell_is_given) {
  EXPECT_EQ(ShellOpen("open", "C:\\a\" /x \".neu", true), kShellFailed);
  EXPECT_EQ(ShellOpen("open", "http://example.org/?q=\"x\"", true), kShellOpened);
  EXPECT_EQ(shell_.LogLines("shell: "),
            (std::vector<std::string>{"open \"http://example.org/?q=%22x%22\""}));
}

TEST_F(shell_open, the_system_folder_ends_with_a_backslash) {
  EXPECT_EQ(GetSystemFolder(), "C:\\WINDOWS\\system32\\");
  shell_.systemFolder = "C:\\";
  EXPECT_EQ(GetSystemFolder(), "C:\\");
}

}  // namespace
}  // namespace vc
