#include "core/ui/open_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vc {
namespace {

// The folder stored for the next dialog is the one chosen, or none: a
// lossy ANSI form may name another folder.
TEST(open_dialog, remembers_a_folder_only_when_its_ansi_form_names_the_same_folder) {
  const struct {
    const char* ansi;          // FileName (Windows-1252)
    std::u16string wide;       // WideFileName
    std::optional<std::string> stored;
  } cases[] = {
      {"C:\\Karten\\hans.vcf", u"C:\\Karten\\hans.vcf", "C:\\Karten\\"},
      {"C:\\M\xFCller\\hans.vcf", u"C:\\Müller\\hans.vcf", "C:\\M\xFCller\\"},
      // Only the folder counts: a name outside the code page is no reason.
      {"C:\\Karten\\????.vcf", u"C:\\Karten\\Иван.vcf", "C:\\Karten\\"},
      // Full-width full stops best-fit to "..": the parent folder.
      {"C:\\Karten\\..\\hans.vcf", u"C:\\Karten\\\xFF0E\xFF0E\\hans.vcf", std::nullopt},
      {"C:\\????\\hans.vcf", u"C:\\Иван\\hans.vcf", std::nullopt},
      // A full-width backslash best-fits to a real one: another folder.
      {"C:\\a\\b\\hans.vcf", u"C:\\a\xFF3C" u"b\\hans.vcf", std::nullopt},
      // Without a wide name, the ANSI name is all there is.
      {"C:\\Karten\\hans.vcf", u"", "C:\\Karten\\"},
  };
  for (const auto& c : cases) {
    ui::OpenDialog dialog(nullptr, "OpenDialog1");
    dialog.FileName = c.ansi;
    dialog.WideFileName = c.wide;
    EXPECT_EQ(ui::FolderToRemember(dialog), c.stored) << c.ansi;
  }
}

}  // namespace
}  // namespace vc
