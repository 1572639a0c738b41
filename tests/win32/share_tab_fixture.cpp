/*
 * Builds the shared inputs for the share-tab tests and reads back what the module produced.
 * ShareRecord overwrites some entries of HelperLines() with text containing umlauts and "&",
 * ShareCard runs that record through WriteVCard with targets 0 to 3, and ShareTargetsIni writes a
 * UserMode.INI that names the same four lines.
 */
#include "tests/win32/share_tab_fixture.h"

#include <fstream>

#include "core/vcard/vcard_writer.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"

namespace vc::test {

std::vector<std::string> ShareRecord() {
  std::vector<std::string> lines = HelperLines();
  lines[10] = "Jörg";
  lines[11] = "Weiß";
  lines[12] = "Müller & Söhne";
  lines[5] = "Königsallee 1";
  lines[6] = "40212";
  lines[7] = "Düsseldorf";
  lines[13] = "0211 123";
  return lines;
}

std::string ShareCard() { return WriteVCard(ShareRecord(), ContactTargets{0, 1, 2, 3}); }

ShareTargetsIni::ShareTargetsIni() : path_(TestProgramFolder() + "UserMode.INI") {
  std::ofstream(path_, std::ios::binary)
      << "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=0\r\nVCard.Plugin.cell.Fieldnumber=1\r\n"
         "VCard.Plugin.FaxNum.Fieldnumber=2\r\nVCard.Plugin.email.Fieldnumber=3\r\n";
}

ShareTargetsIni::~ShareTargetsIni() { ::DeleteFileA(path_.c_str()); }

std::u16string DescribedName(const std::string& block) {
  // The count (4 bytes), then the first FILEDESCRIPTORW, whose name starts
  // 72 bytes in.
  std::u16string name;
  // Reads little-endian UTF-16 units up to the first zero unit; the at + 1 check stops before a
  // trailing odd byte, so a short block gives an empty or partial name.
  for (std::size_t at = 4 + 72; at + 1 < block.size(); at += 2) {
    const char16_t unit = char16_t(static_cast<unsigned char>(block[at]) |
                                   static_cast<unsigned char>(block[at + 1]) << 8);
    if (!unit) break;
    name += unit;
  }
  return name;
}

namespace {

BOOL CALLBACK TakePicture(HWND child, LPARAM found) {
  RECT r{};
  ::GetClientRect(child, &r);
  if (r.right != 64 || r.bottom != 64 || !::IsWindowVisible(child)) return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  // Returning FALSE ends EnumChildWindows, so the first visible 64 x 64 child in enumeration order
  // is the one taken.
  return FALSE;
}

}  // namespace

HWND FindQrPicture(HWND form) {
  HWND found = nullptr;
  ::EnumChildWindows(form, TakePicture, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace vc::test
