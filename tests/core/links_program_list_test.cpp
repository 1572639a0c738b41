/*
 * Tests the list that maps a file type to a program: lookup in parsed text, editing in place, and
 * loading and saving the file in the host's PLUGINS folder.
 */
#include "core/links/program_list.h"

#include <gtest/gtest.h>

#include "core/base/strings.h"
#include "core/platform/platform.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

TEST(program_list, lookup_ignores_case_and_the_first_line_wins) {
  // A lone CR, a lone LF and CRLF each end a line; Find drops the space after reader.exe and never
  // reaches the later .PDF line.
  const ProgramList list = ProgramList::FromText(
      "; Programme je Dateityp\r\n.pdf=C:\\Reader\\reader.exe \r\n.PDF=C:\\Zweiter.exe\n"
      "ohne Gleichheitszeichen\r.txt=\r\n");
  EXPECT_EQ(list.Find(".pdf"), "C:\\Reader\\reader.exe");
  EXPECT_EQ(list.Find(".Pdf"), "C:\\Reader\\reader.exe");
  // An empty program reads the same as no entry.
  EXPECT_EQ(list.Find(".txt"), "");
  EXPECT_EQ(list.Find(".doc"), "");
  EXPECT_EQ(list.Find("ohne Gleichheitszeichen"), "");
}

TEST(program_list, setting_an_entry_replaces_its_first_line_or_appends_and_keeps_the_rest) {
  ProgramList list = ProgramList::FromText("; Kopf\n.PDF=alt.exe\n.pdf=zweit.exe\n.txt=t.exe");
  // Rewrites the .PDF line as given and leaves the second .pdf line in place.
  EXPECT_TRUE(list.Set(".pdf", "C:\\Neu\\neu.exe"));
  EXPECT_TRUE(list.Set(".odt", "C:\\Office\\o.exe"));
  // An entry that would read back as another type's, or break its line.
  EXPECT_FALSE(list.Set(".b=c", "C:\\x.exe"));
  EXPECT_FALSE(list.Set(".txt\r\n.pdf", "C:\\x.exe"));
  EXPECT_FALSE(list.Set(".txt", "C:\\x.exe\r\n.pdf=y.exe"));
  // Every kept line comes back ending in CRLF.
  EXPECT_EQ(list.Text(),
            "; Kopf\r\n.pdf=C:\\Neu\\neu.exe\r\n.pdf=zweit.exe\r\n.txt=t.exe\r\n"
            ".odt=C:\\Office\\o.exe\r\n");
}

TEST(program_list, lives_in_plugins_beside_the_host_and_a_missing_file_is_empty) {
  test::TempHost host;
  const std::string name = GetOpenFileExName();
  // The PLUGINS folder exists before any list is written.
  EXPECT_TRUE(CurrentPlatform().IsDirectory(host.Path("PLUGINS")));
  EXPECT_TRUE(EndsWith(name, "PLUGINS\\OpenFileEx.txt")) << name;
  EXPECT_EQ(ProgramList::Load(name).Text(), "");

  host.Write("PLUGINS/OpenFileEx.txt", ".vcf=C:\\Karten\\k.exe\r\n");
  ProgramList list = ProgramList::Load(name);
  EXPECT_EQ(list.Find(".VCF"), "C:\\Karten\\k.exe");
  list.Set(".txt", "C:\\e.exe");
  ASSERT_TRUE(list.Save(name));
  EXPECT_EQ(host.Read("PLUGINS/OpenFileEx.txt"), ".vcf=C:\\Karten\\k.exe\r\n.txt=C:\\e.exe\r\n");
}

}  // namespace
}  // namespace vc
