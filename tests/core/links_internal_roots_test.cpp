#include "core/links/internal_roots.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ui/headless_window_system.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

namespace fs = std::filesystem;

TEST(internal_roots, loading_completes_both_roots_and_always_rewrites_the_file) {
  test::TempHost host;
  const std::string file = "_InternalRootsSetupFile.TXT";
  struct Case { const char* stored; const char* server; const char* intern; const char* rewritten; };
  const Case cases[] = {
      {nullptr, "", "", "\r\n\r\n"},
      {"", "", "", "\r\n\r\n"},
      {"\\\\fs01\\daten", "\\\\fs01\\daten\\", "", "\\\\fs01\\daten\\\r\n\r\n"},
      {"S:\\Firma\\\nI:\r\ndritte Zeile\r\n", "S:\\Firma\\", "I:", "S:\\Firma\\\r\nI:\r\n"},
      {"\r\nX", "", "X:\\", "\r\nX:\\\r\n"},
  };
  for (const Case& c : cases) {
    fs::remove(host.Path(file));
    if (c.stored) host.Write(file, c.stored);
    TInternalRootClass roots;
    LoadInternalRoots(roots);
    EXPECT_EQ(roots.ServerRoot, c.server) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(roots.InternRoot, c.intern) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(host.Read(file), c.rewritten) << (c.stored ? c.stored : "(none)");
  }
  TInternalRootClass roots{"A:\\", "B:\\"};
  SaveInternalRoots(roots);
  EXPECT_EQ(host.Read(file), "A:\\\r\nB:\\\r\n");
}

// Two roots below the host folder, with a few documents and folders.
class resolve_internal : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"srv/Preise", "int/fs01/share/Docs", "int/Ablage", "lokal"})
      fs::create_directories(host_.Path(folder));
    host_.Write("srv/Preise/Neue Preise.pdf", "%PDF");
    host_.Write("int/fs01/share/Docs/Vertrag.doc", "doc");
    host_.Write("int/Ablage/Brief.txt", "txt");
    host_.Write("lokal/x.txt", "x");
    roots_.ServerRoot = host_.Path("srv\\");
    roots_.InternRoot = host_.Path("int\\");
  }

  test::TempHost host_;
  TInternalRootClass roots_;
};

TEST_F(resolve_internal, markers_stars_file_scheme_and_server_paths_find_the_file) {
  struct Case { std::string link, found; };
  const Case cases[] = {
      {"[SERVER]Preise\\Neue Preise.pdf", roots_.ServerRoot + "Preise\\Neue Preise.pdf"},
      {"[server]Preise\\Neue*Preise.pdf", roots_.ServerRoot + "Preise\\Neue Preise.pdf"},
      {"FILE://[Server]Preise\\Neue*Preise.pdf", roots_.ServerRoot + "Preise\\Neue Preise.pdf"},
      {"[INTERN]Ablage\\Brief.txt", roots_.InternRoot + "Ablage\\Brief.txt"},
      {"[intern]Ablage\\Brief.txt", roots_.InternRoot + "Ablage\\Brief.txt"},
      // Not below the server root, found below the internal one.
      {"\\\\fs01\\share\\Docs\\Vertrag.doc", roots_.InternRoot + "fs01\\share\\Docs\\Vertrag.doc"},
      {host_.Path("lokal\\x.txt"), host_.Path("lokal\\x.txt")},
      {"file://" + host_.Path("lokal\\x.txt"), host_.Path("lokal\\x.txt")},
      {"www.example.org/*a*", "www.example.org/ a "},
      {"[SERVER]Preise\\Fehlt.pdf", ""},
      {"[SERVER]Preise", ""},  // a folder is no file
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveInternalFile(roots_, c.link), c.found) << c.link;
}

TEST_F(resolve_internal, folders_resolve_the_same_way) {
  struct Case { std::string link, found; };
  const Case cases[] = {
      {"[SERVER]Preise\\", roots_.ServerRoot + "Preise\\"},
      {"[Intern]Ablage\\", roots_.InternRoot + "Ablage\\"},
      {"\\\\fs01\\share\\Docs\\", roots_.InternRoot + "fs01\\share\\Docs\\"},
      {"[SERVER]Preise\\Neue*Preise.pdf", ""},  // a file is no folder
      {"[SERVER]Fehlt\\", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveInternalFolder(roots_, c.link), c.found) << c.link;
}

// The current folder holds what an empty root would make of a link.
TEST_F(resolve_internal, an_empty_root_resolves_nothing_in_the_current_folder) {
  const fs::path before = fs::current_path();
  fs::current_path(host_.Path("int"));
  struct Case { std::string link, file, folder; };
  const std::vector<Case> cases = {
      {"[SERVER]Ablage\\Brief.txt", "", ""},
      {"[intern]Ablage\\", "", ""},
      {"\\\\fs01\\share\\Docs\\Vertrag.doc", "", ""},
      {"\\\\fs01\\share\\Docs\\", "", ""},
      // A plain relative path is the user's own and is tried as it stands.
      {"Ablage\\Brief.txt", "Ablage\\Brief.txt", ""},
  };
  const TInternalRootClass empty;
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveInternalFile(empty, c.link), c.file) << c.link;
    EXPECT_EQ(ResolveInternalFolder(empty, c.link), c.folder) << c.link;
  }
  // One empty root leaves the other one working.
  TInternalRootClass serverOnly{roots_.ServerRoot, ""};
  EXPECT_EQ(ResolveInternalFile(serverOnly, "[INTERN]Ablage\\Brief.txt"), "");
  EXPECT_EQ(ResolveInternalFile(serverOnly, "[SERVER]Preise\\Neue Preise.pdf"),
            roots_.ServerRoot + "Preise\\Neue Preise.pdf");
  fs::current_path(before);
}

TEST_F(resolve_internal, the_wait_cursor_shows_while_resolving) {
  ui::HeadlessWindowSystem windows;
  ui::ScopedWindowSystem scope(windows);
  ResolveInternalFile(roots_, "[SERVER]Preise\\Neue Preise.pdf");
  ResolveInternalFolder(roots_, "[SERVER]Fehlt\\");
  EXPECT_EQ(windows.CursorHistory(),
            (std::vector<int>{ui::crWaitAnimated, ui::crDefault, ui::crWaitAnimated, ui::crDefault}));
}

}  // namespace
}  // namespace vc
