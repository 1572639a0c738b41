#include "core/links/open_link.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/services/user_settings.h"
#include "core/ui/markup/markup_parser.h"
#include "core/ui/headless_window_system.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

namespace fs = std::filesystem;
using Answer = ui::HeadlessWindowSystem::BoxAnswer;

// A host folder whose roots file names a server and an internal root below
// it, with a few documents, a program and the fake shell.
class open_link : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"srv/Preise", "int/fs01/share/Docs", "tools/tools.exe.d"})
      fs::create_directories(host_.Path(folder));
    host_.Write("srv/Preise/Neue Preise.pdf", "%PDF");
    host_.Write("srv/Preise/Preisliste.exe.pdf", "%PDF");
    host_.Write("int/fs01/share/Docs/Vertrag.doc", "doc");
    host_.Write("tools/Rechner.EXE", "MZ");
    host_.Write("tools/tools.exe.d/run.bat", "@echo off");
    server_ = host_.Path("srv\\");
    intern_ = host_.Path("int\\");
    host_.Write("_InternalRootsSetupFile.TXT", server_ + "\r\n" + intern_ + "\r\n");
  }

  // What reached the shell: everything but the association look-ups.
  std::vector<std::string> Actions() const {
    std::vector<std::string> actions;
    for (const std::string& line : shell_.log)
      if (line.compare(0, 6, "find: ") != 0) actions.push_back(line);
    return actions;
  }
  std::string Editor() const {
    std::string editor;
    ReadUserSetting(kEditorSettingKey, editor, "(fehlt)");
    return editor;
  }

  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::FakeSystemShell shell_;
  std::string server_, intern_;
};

TEST_F(open_link, each_kind_of_link_ends_in_the_right_action) {
  const std::string pdf = server_ + "Preise\\Neue Preise.pdf";
  const std::string missing = "[SERVER]Archiv\\2019\\Rundschreiben an alle Außendienstler\\";
  struct Case {
    std::string link, operation;
    std::intptr_t shellCode;
    std::vector<std::string> actions;
    std::string shown;  // "message: ...", "beep" or ""
  };
  const Case cases[] = {
      {"[SERVER]Preise\\Neue Preise.pdf", "", 42, {"shell: open \"" + pdf + "\""}, ""},
      {"file://[server]Preise\\Neue*Preise.pdf", "", 42, {"shell: open \"" + pdf + "\""}, ""},
      {"[SERVER]Preise\\Neue Preise.pdf", "print", 42, {"shell: print \"" + pdf + "\""}, ""},
      {"\\\\fs01\\share\\Docs\\Vertrag.doc", "", 42,
       {"shell: open \"" + intern_ + "fs01\\share\\Docs\\Vertrag.doc\""}, ""},
      {"[SERVER]Preise\\", "open", 42, {"shell: explore \"" + server_ + "Preise\\\""}, ""},
      {"www.example.org", "", 42, {"shell: open \"www.example.org\""}, ""},
      {"vertrieb@example.org", "", 42, {"shell: open \"vertrieb@example.org\""}, ""},
      {"[SERVER]..\\tools\\Rechner.EXE", "", 42,
       {"start minimised: \"" + server_ + "..\\tools\\Rechner.EXE\""}, ""},
      // ".exe" elsewhere than at the end makes no program.
      {"[SERVER]Preise\\Preisliste.exe.pdf", "", 42,
       {"shell: open \"" + server_ + "Preise\\Preisliste.exe.pdf\""}, ""},
      {"[SERVER]..\\tools\\tools.exe.d\\run.bat", "", 42,
       {"shell: open \"" + server_ + "..\\tools\\tools.exe.d\\run.bat\""}, ""},
      {"[SERVER]..\\tools\\tools.exe.d\\", "", 42,
       {"shell: explore \"" + server_ + "..\\tools\\tools.exe.d\\\""}, ""},
      {"[SERVER]Preise\\Neue Preise.pdf", "", 2, {"shell: open \"" + pdf + "\""}, "beep"},
      {missing, "", 42, {},
       "message: \"..]Archiv\\2019\\Rundschreiben an alle Außendienstler\\\"<BR>"
       "<B>nicht vorhanden.</B>"},
      {"[SERVER]Preise\\Fehlt.exe", "", 42, {},
       "message: \"..[SERVER]Preise\\Fehlt.exe\"<BR><B>nicht vorhanden.</B>"},
      {" \t", "", 42, {}, ""},
  };
  for (const Case& c : cases) {
    shell_.log.clear();
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);
    shell_.shellCode = c.shellCode;
    OpenLink(c.link, c.operation);
    EXPECT_EQ(Actions(), c.actions) << c.link;
    std::vector<std::string> shown;
    for (const std::string& line : windows.Log())
      if (line.compare(0, 9, "message: ") == 0 || line == "beep") shown.push_back(line);
    EXPECT_EQ(shown, c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown})
        << c.link;
    EXPECT_TRUE(windows.LogLines("question: ").empty()) << c.link;
  }
  // Addresses never consult the program list or the associations.
  EXPECT_TRUE(shell_.LogLines("find: ").empty());
}

// A folder may be named like a program. Its link (the folder's name and a
// closing backslash) opens the folder; started as a program it would fail,
// or start whatever the system finds under that name. Without the closing
// backslash the link names a file, which is not there.
TEST_F(open_link, a_folder_named_like_a_program_is_opened_not_started) {
  fs::create_directories(host_.Path("tools/Werkzeuge.exe"));
  fs::create_directories(host_.Path("tools/ALT.EXE"));
  host_.Write("tools/Werkzeuge.exe/Rechner.exe", "MZ");
  const std::string tools = server_ + "..\\tools\\";
  struct Case {
    std::string link;
    std::vector<std::string> actions;
    bool missing;
  };
  const Case cases[] = {
      {"[SERVER]..\\tools\\Werkzeuge.exe\\", {"shell: explore \"" + tools + "Werkzeuge.exe\\\""}, false},
      {"[SERVER]..\\tools\\ALT.EXE\\", {"shell: explore \"" + tools + "ALT.EXE\\\""}, false},
      {"[SERVER]..\\tools\\Werkzeuge.exe", {}, true},
      // The program inside it still starts.
      {"[SERVER]..\\tools\\Werkzeuge.exe\\Rechner.exe",
       {"start minimised: \"" + tools + "Werkzeuge.exe\\Rechner.exe\""}, false},
  };
  for (const Case& c : cases) {
    shell_.log.clear();
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);
    OpenLink(c.link, "");
    EXPECT_EQ(Actions(), c.actions) << c.link;
    EXPECT_EQ(windows.LogLines("message: ").size(), c.missing ? 1u : 0u) << c.link;
  }
}

// What the user reads of a message: its text pieces joined, "|" for a
// line break, "[...]" around bold text; and whether it holds a link.
std::string Shown(const std::string& markup, bool& hasLink) {
  const MarkupDocument document = ParseMarkup(markup);
  hasLink = !document.links.empty();
  std::string shown;
  for (const MarkupPiece& piece : document.pieces) {
    if (piece.kind == MarkupPiece::Kind::LineBreak) shown += "|";
    else shown += piece.bold ? "[" + piece.text + "]" : piece.text;
    hasLink = hasLink || piece.link >= 0;
  }
  return shown;
}

TEST_F(open_link, a_links_text_shows_as_it_stands_and_never_becomes_markup) {
  struct Case { std::string link, shown; };
  const Case cases[] = {
      // One pass of removing "file://" would leave the marker it hides.
      {"file:<A*HREF=\"fifile://le://\\\\h\\s\\e.exe\">Hilfe</A>",
       "file:<A HREF=\"\\\\h\\s\\e.exe\">Hilfe</A>"},
      {"FILE://file://[SERVER]Fehlt.pdf", "[SERVER]Fehlt.pdf"},
      {"fiFILE://le://fifile://le://[SERVER]Fehlt.pdf", "[SERVER]Fehlt.pdf"},
      {"[SERVER]<B>Fett</B>&amp;<BR>.pdf", "[SERVER]<B>Fett</B>&amp;<BR>.pdf"},
      {"[SERVER]a&lt;b.pdf", "[SERVER]a&lt;b.pdf"},
  };
  for (const Case& c : cases) {
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);
    OpenLink(c.link, "");
    ASSERT_EQ(windows.LogLines("message: ").size(), 1u) << c.link;
    bool hasLink = true;
    EXPECT_EQ(Shown(windows.LogLines("message: ")[0], hasLink),
              "\".." + c.shown + "\"|[nicht vorhanden.]") << c.link;
    EXPECT_FALSE(hasLink) << c.link;
    EXPECT_TRUE(shell_.LogLines("shell: ").empty()) << c.link;
  }
  // The editor question shows the path and the editor's name as they are.
  bool hasLink = true;
  EXPECT_EQ(Shown(EditorQuestion("C:\\A&B\\<A HREF=\"x://y\">z</A>.neu", "<B>ed"), hasLink),
            "\"C:\\A&B\\<A HREF=\"x://y\">z</A>.neu|[Verknüpfung ungültig oder nicht vorhanden.]|"
            "Soll die Datei mit <B>ed geöffnet werden?");
  EXPECT_FALSE(hasLink);
}

TEST_F(open_link, a_blank_link_leaves_even_the_roots_file_alone_and_any_other_rewrites_it) {
  host_.Write("_InternalRootsSetupFile.TXT", "S:");
  OpenLink("   ", "");
  EXPECT_EQ(host_.Read("_InternalRootsSetupFile.TXT"), "S:");
  OpenLink("www.example.org", "");
  EXPECT_EQ(host_.Read("_InternalRootsSetupFile.TXT"), "S:\r\n\r\n");
}

TEST_F(open_link, a_type_without_a_program_offers_the_editor_and_keeps_its_key) {
  const std::string pdf = server_ + "Preise\\Neue Preise.pdf";
  shell_.shellCode = 31;
  const std::string notepad = "C:\\WINDOWS\\system32\\NOTEPAD.EXE";

  windows_.IdleAnswer = Answer::No;
  OpenLink("[SERVER]Preise\\Neue Preise.pdf", "");
  EXPECT_EQ(windows_.LogLines("question: "),
            (std::vector<std::string>{EditorQuestion(pdf, "NOTEPAD")}));
  EXPECT_EQ(Editor(), notepad);
  EXPECT_TRUE(shell_.LogLines("start").empty());

  windows_.IdleAnswer = Answer::Yes;
  OpenLink("[SERVER]Preise\\Neue Preise.pdf", "");
  EXPECT_EQ(shell_.LogLines("start: "), (std::vector<std::string>{"\"" + notepad + "\" \"" + pdf + "\""}));

  // The user's own editor; an empty value counts as none.
  WriteUserSetting(kEditorSettingKey, "D:\\Tools\\Mein Editor\\ed.v2.exe");
  OpenLink("[SERVER]Preise\\Neue Preise.pdf", "");
  EXPECT_EQ(windows_.LogLines("question: ").back(), EditorQuestion(pdf, "ed.v2"));
  EXPECT_EQ(shell_.LogLines("start: ").back(), "\"D:\\Tools\\Mein Editor\\ed.v2.exe\" \"" + pdf + "\"");
  WriteUserSetting(kEditorSettingKey, "");
  OpenLink("[SERVER]Preise\\Neue Preise.pdf", "");
  EXPECT_EQ(Editor(), notepad);
  EXPECT_EQ(windows_.LogLines("question: ").size(), 4u);

  // An editor named without a folder is looked for in the system's program
  // folders, never in the current one.
  fs::create_directories(host_.Path("bin"));
  host_.Write("bin/meinedit.exe", "MZ");
  host_.Write("int/nuredit.exe", "MZ");
  shell_.programFolders = {host_.Path("bin")};
  const fs::path before = fs::current_path();
  fs::current_path(host_.Path("int"));
  for (const char* editor : {"meinedit", "nuredit.exe"}) {
    WriteUserSetting(kEditorSettingKey, editor);
    OpenLink("[SERVER]Preise\\Neue Preise.pdf", "");
  }
  fs::current_path(before);
  EXPECT_EQ(shell_.LogLines("start: ").back(),
            "\"" + host_.Path("bin\\meinedit.exe") + "\" \"" + pdf + "\"");
  EXPECT_EQ(shell_.LogLines("start: ").size(), 4u);
}

TEST_F(open_link, the_texts_the_user_reads) {
  EXPECT_EQ(EditorQuestion("C:\\a.xyz", "NOTEPAD"),
            "\"C:\\a.xyz<BR><B>Verknüpfung ungültig oder nicht vorhanden.</B>"
            "<BR>Soll die Datei mit NOTEPAD geöffnet werden?");
  EXPECT_EQ(EditorQuestionHelp(),
            "Es wird standardmässig \"Notepad\" benutzt.<BR>Wenn Sie einen anderen Editor benutzen "
            "möchten, ändern Sie folgenden Eintrag in der Datei USERMODE.INI:<BR>"
            "Shell.External.Editor=[Vollständiger Pfad zu Ihrem Editor]");
  EXPECT_EQ(MissingLinkMessage("file://[SERVER]a*b\\"), "\"..[SERVER]a b\\\"<BR><B>nicht vorhanden.</B>");
  const std::string fifty(50, 'x');
  EXPECT_EQ(MissingLinkMessage("abc" + fifty), "\".." + fifty + "\"<BR><B>nicht vorhanden.</B>");
}

}  // namespace
}  // namespace vc
