// The tab "Weitergeben" of the real module under Wine: the tab is there for
// a record with an address, its picture stands inside the tab and shows a
// code (dark and light modules in a white quiet zone), Ctrl+C puts the card
// on the real clipboard in every form it is offered in, and the real save
// dialog writes it. The map stays as the host wrote it.
#include <ole2.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/base/strings.h"
#include "core/host/exchange_table.h"
#include "core/platform/cp1252.h"
#include "shell/win32/com_object.h"
#include "shell/win32/gdi_helpers.h"
#include "tests/support/temp_host.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/share_tab_fixture.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::WindowDriver;

// Registers formatName only when no predefined format is passed, then copies the whole global
// block, which may be longer than the data put in it; returns empty if the clipboard cannot be
// opened or lacks the format.
std::string ClipboardBytes(const wchar_t* formatName, UINT format = 0) {
  if (!format) format = ::RegisterClipboardFormatW(formatName);
  std::string bytes;
  if (!::OpenClipboard(nullptr)) return bytes;
  if (HANDLE block = ::GetClipboardData(format)) {
    if (const void* data = ::GlobalLock(block)) {
      bytes.assign(static_cast<const char*>(data), ::GlobalSize(block));
      ::GlobalUnlock(block);
    }
  }
  ::CloseClipboard();
  return bytes;
}

// Sends Ctrl down, key down, key up and Ctrl up in one SendInput call, so no other input lands
// between them; entries 0 and 1 press, entries 2 and 3 release.
void PressCtrl(int key) {
  INPUT keys[4] = {};
  const WORD codes[4] = {VK_CONTROL, WORD(key), WORD(key), VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = codes[i];
    keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
  }
  ::SendInput(4, keys, sizeof(INPUT));
}

TEST(share_tab_window, the_tab_shows_the_code_and_gives_the_card_by_copy_and_save) {
  test::TempHost host;
  test::ShareTargetsIni ini;
  test::LoadedModule module;
  ASSERT_TRUE(module.Loaded());
  test::HostExchange map(test::HostTable(test::ShareRecord()));
  const std::string before = map.Bytes();
  const std::string saved = host.Path("gespeichert.vcf");

  int tabs = 0;
  RECT picture{}, tab{};
  unsigned corner = 0;
  int dark = 0, light = 0;
  std::string copiedDescriptor, copiedContents, copiedVcard, copiedText;
  ::OleInitialize(nullptr);
  {
    WindowDriver driver([&](WindowDriver& d) {
      // The clipboard is emptied first, so the later wait for text/vcard can only end on what the
      // module's Ctrl+C put there.
      if (::OpenClipboard(nullptr)) {
        ::EmptyClipboard();
        ::CloseClipboard();
      }
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(300);
      HWND tabs32 = WindowDriver::FindChild(form, "SysTabControl32");
      // The count is taken before the selection moves; the two right-arrow presses then step two
      // tabs on, and FindQrPicture is polled until the picture appears.
      tabs = int(::SendMessageA(tabs32, TCM_GETITEMCOUNT, 0, 0));
      WindowDriver::PostKey(tabs32, VK_RIGHT);
      WindowDriver::PostKey(tabs32, VK_RIGHT);
      HWND qr = nullptr;
      WindowDriver::WaitUntil([&] { return (qr = test::FindQrPicture(form)) != nullptr; });
      if (!qr) return;
      WindowDriver::Pause(200);  // painted
      ::GetWindowRect(qr, &picture);
      ::GetWindowRect(tabs32, &tab);
      {
        // Copies the picture's 64 x 64 screen area; pixel (1,1) samples the quiet zone, and the
        // inner 44 x 44 square, from 10 to 53, is split into black pixels (0) and all other
        // pixels.
        win::MemoryCanvas canvas(64, 64);
        win::WindowDc screen(nullptr);
        ::BitBlt(canvas.Dc(), 0, 0, 64, 64, screen.Dc(), picture.left, picture.top, SRCCOPY);
        corner = canvas.Pixel(1, 1);
        for (int y = 10; y < 54; ++y)
          for (int x = 10; x < 54; ++x) (canvas.Pixel(x, y) == 0 ? dark : light) += 1;
      }

      // Ctrl+C on the tab.
      ::SetForegroundWindow(form);
      PressCtrl('C');
      // The text/vcard format is the signal that the copy has arrived; the other three formats are
      // read only after it is there.
      WindowDriver::WaitUntil([] {
        return ::IsClipboardFormatAvailable(::RegisterClipboardFormatW(L"text/vcard")) != FALSE;
      });
      copiedDescriptor = ClipboardBytes(L"FileGroupDescriptorW");
      copiedContents = ClipboardBytes(L"FileContents");
      copiedVcard = ClipboardBytes(L"text/vcard");
      copiedText = ClipboardBytes(nullptr, CF_UNICODETEXT);

      // The save dialog.
      ::PostMessageA(WindowDriver::FindChild(form, "Button", "Als Vcard &speichern…"), BM_CLICK, 0,
                     0);
      HWND dialog = d.WaitForWindow("Als Vcard speichern", "#32770");
      if (dialog) {
        // Whichever of cmb13 or edt1 the dialog has receives the full path held in saved, so the
        // file is written into the temporary host folder.
        HWND name = ::GetDlgItem(dialog, 0x47C);  // cmb13
        if (!name) name = ::GetDlgItem(dialog, 0x480);  // edt1
        ::SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(saved.c_str()));
        ::PostMessageA(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        d.WaitUntilHidden(dialog);
      }
      WindowDriver::Pause(300);

      ::PostMessageA(form, WM_KEYDOWN, VK_ESCAPE, 0);
      d.WaitUntilHidden(form);
    }, 20000);
    EXPECT_EQ(module.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ::OleUninitialize();

  EXPECT_EQ(tabs, 3);
  // The picture lies below the tabs' row, inside the tab control.
  EXPECT_GT(picture.top, tab.top + 18);
  EXPECT_LT(picture.bottom, tab.bottom);
  EXPECT_EQ(corner, 0xFFFFFFu);  // the quiet zone
  // With 1936 inner pixels, more than 400 on each side means a real pattern, not a blank or solid
  // square.
  EXPECT_GT(dark, 400);
  EXPECT_GT(light, 400);

  const std::string card = test::ShareCard();
  EXPECT_EQ(test::DescribedName(copiedDescriptor), u"J\u00F6rg Wei\u00DF.vcf");
  // Clipboard blocks can be longer than the card, so only the first card.size() bytes are
  // compared.
  EXPECT_EQ(copiedContents.substr(0, card.size()), card);
  EXPECT_EQ(copiedVcard.substr(0, card.size()), card);
  const std::u16string text = Utf8ToUtf16(card);
  // CF_UNICODETEXT holds UTF-16, so the card is converted first and compared as text.size() * 2
  // raw bytes.
  EXPECT_EQ(copiedText.substr(0, text.size() * 2),
            std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2));

  std::string written;
  std::ifstream in(saved, std::ios::binary);
  written.assign(std::istreambuf_iterator<char>(in), {});
  // The saved file has to match exactly, unlike the clipboard blocks, which may carry extra bytes.
  EXPECT_EQ(written, card);

  EXPECT_EQ(map.Bytes(), before);
}

}  // namespace
}  // namespace vc
