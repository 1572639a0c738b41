// The real module as a host runs it: vcardmod.dll loaded from beside the
// test program, a named mapping created the host's way, CalcModuleRun
// called on this thread while a second thread plays the user (the real file
// dialog, a real OLE drag, keys and lists). The targets live in the real
// UserMode.INI beside the test program.
#include <ole2.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/base/strings.h"
#include "core/host/exchange_table.h"
#include "shell/win32/gdi_helpers.h"
#include "tests/support/temp_host.h"
#include "tests/win32/drag_files.h"
#include "tests/win32/fake_data_object.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::HelperLines;
using test::HostExchange;
using test::HostTable;
using test::WindowDriver;

const char kCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Jürgen;;;\r\nORG:Bäckerei Süß GmbH\r\n"
    "TEL;TYPE=WORK:030 1234\r\nTEL;TYPE=CELL:0170 55\r\nTEL;TYPE=FAX:030 9999\r\n"
    "EMAIL:j@example.de\r\nADR;TYPE=WORK:;;Hauptstr. 1;Köln;;50667;Deutschland\r\nEND:VCARD\r\n";

std::vector<std::string> ImportedLines(const ExchangeTable& map) {
  ExchangeTable table = map;
  if (!table.Locate("Helper")) return {};
  return SplitLines(table.ValueA());
}

std::string ValueB(const ExchangeTable& map, const std::string& ident) {
  ExchangeTable table = map;
  return table.Locate(ident) ? table.ValueB() : "<none>";
}

BOOL CALLBACK AddList(HWND w, LPARAM all) {
  char cls[32] = {};
  ::GetClassNameA(w, cls, sizeof cls);
  RECT r{};
  ::GetWindowRect(w, &r);
  if (::lstrcmpiA(cls, "COMBOBOX") == 0)
    reinterpret_cast<std::vector<std::pair<LONG, HWND>>*>(all)->push_back({r.top, w});
  return TRUE;
}

// The four target lists of the window, from top to bottom: telephone,
// mobile, fax, e-mail.
std::vector<HWND> TargetLists(HWND form) {
  std::vector<std::pair<LONG, HWND>> found;
  ::EnumChildWindows(form, &AddList, reinterpret_cast<LPARAM>(&found));
  std::sort(found.begin(), found.end());
  std::vector<HWND> lists;
  for (const auto& f : found) lists.push_back(f.second);
  return lists;
}

// Clicks the tab "Einstellen" as the user does, and gives its four target
// lists once their windows exist (they are made as the page first shows);
// fewer when they do not come.
std::vector<HWND> ShowTargetLists(HWND form) {
  HWND tabs = WindowDriver::FindChild(form, WC_TABCONTROLA);
  RECT tab{};
  ::SendMessageA(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
  const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  ::PostMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::PostMessageA(tabs, WM_LBUTTONUP, 0, at);
  WindowDriver::WaitUntil([form] { return TargetLists(form).size() == 4; });
  return TargetLists(form);
}

class ModuleDllTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::DeleteFileA(IniPath().c_str());
    host_.Write("Müller Karte.vcf", kCard);
    ASSERT_TRUE(module_.Loaded()) << test::ModulePath();
  }
  void TearDown() override { ::DeleteFileA(IniPath().c_str()); }

  static std::string IniPath() { return test::TestProgramFolder() + "UserMode.INI"; }
  static std::string Ini() {
    std::ifstream in(IniPath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteTargets(int tel, int cell, int fax, int email) {
    std::ofstream out(IniPath(), std::ios::binary);
    out << "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=" << tel
        << "\r\nVCard.Plugin.cell.Fieldnumber=" << cell
        << "\r\nVCard.Plugin.FaxNum.Fieldnumber=" << fax
        << "\r\nVCard.Plugin.email.Fieldnumber=" << email << "\r\n";
  }
  std::string Card() const { return host_.Path("Müller Karte.vcf"); }

  test::TempHost host_;
  test::LoadedModule module_;
};

void ExpectImported(const ExchangeTable& map) {
  const std::vector<std::string> lines = ImportedLines(map);
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[11], "Müller");
  EXPECT_EQ(lines[10], "Jürgen");
  EXPECT_EQ(lines[12], "Bäckerei Süß GmbH");
  EXPECT_EQ(lines[7], "Köln");
  EXPECT_EQ(lines[13], "030 1234");   // telephone: Links 1
  EXPECT_EQ(lines[14], "0170 55");    // mobile: Links 2
  EXPECT_EQ(lines[15], "030 9999");   // fax: Links 3
  EXPECT_EQ(lines[32], "j@example.de");  // e-mail: Rechts 10
  EXPECT_EQ(ValueB(map, "ACTION"), "WRITE");
  EXPECT_EQ(ValueB(map, "CPID"), "42");
}

TEST_F(ModuleDllTest, targets_chosen_in_the_window_are_kept_and_a_card_comes_through_the_file_dialog) {
  // First run: no settings; the user picks the four targets and leaves.
  HostExchange first(HostTable(HelperLines()));
  ASSERT_TRUE(first.Ready());
  const std::string before = first.Bytes();
  std::vector<int> startIndexes;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(100);
      const std::vector<HWND> lists = ShowTargetLists(form);
      if (lists.size() != 4) return;
      for (HWND list : lists) startIndexes.push_back(int(::SendMessageA(list, CB_GETCURSEL, 0, 0)));
      // Links 1, Links 2, Links 3 and, past the end of the list, Rechts 10.
      const int downs[4] = {1, 2, 3, 25};
      for (int i = 0; i < 4; ++i)
        for (int n = 0; n < downs[i]; ++n) WindowDriver::PostKey(lists[std::size_t(i)], VK_DOWN);
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(module_.Run(first.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(startIndexes, (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(first.Bytes(), before) << "closing commits nothing";
  const std::string ini = Ini();
  for (const char* line : {"VCard.Plugin.TelNum.Fieldnumber=0", "VCard.Plugin.cell.Fieldnumber=1",
                           "VCard.Plugin.FaxNum.Fieldnumber=2", "VCard.Plugin.email.Fieldnumber=19"})
    EXPECT_NE(ini.find(line), std::string::npos) << line << " in\n" << ini;

  // Second run: the window starts with those targets; F3 opens the real
  // file dialog, the card is chosen, imported and committed.
  HostExchange second(HostTable(HelperLines()));
  std::vector<int> remembered;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(100);
      for (HWND list : ShowTargetLists(form)) remembered.push_back(int(::SendMessageA(list, CB_GETCURSEL, 0, 0)));
      WindowDriver::PostKey(form, VK_F3);
      HWND dialog = d.WaitForWindow(nullptr, "#32770");
      if (!dialog) return;
      HWND name = ::GetDlgItem(dialog, 0x47C);           // cmb13
      if (!name) name = ::GetDlgItem(dialog, 0x480);     // edt1
      ::SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Card().c_str()));
      ::PostMessageA(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(module_.Run(second.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(remembered, (std::vector<int>{0, 1, 2, 19}));
  ExpectImported(second.Table());
  EXPECT_NE(Ini().find("VCard.Plugin.InitialDir=\"" + host_.Folder() + "\""), std::string::npos)
      << Ini();
}

TEST_F(ModuleDllTest, a_file_dragged_onto_the_window_is_imported) {
  WriteTargets(0, 1, 2, 19);
  HostExchange map(HostTable(HelperLines()));
  HRESULT dragResult = E_FAIL;
  // The host's thread has OLE of its own, as a host built on the GUI
  // library has. The drag source's last calls after the drop (releasing
  // the target) go into this thread's apartment: under Wine a call into an
  // apartment that was closed in the meantime never returns.
  ::OleInitialize(nullptr);
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(100);
      dragResult = test::DragFilesOnto(form, {Card(), "C:\\ignored second.vcf"});
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(module_.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ::OleUninitialize();
  EXPECT_EQ(dragResult, DRAGDROP_S_DROP);
  ExpectImported(map.Table());
}

// The bytes of Windows-1252 text in UTF-16 little-endian, and a name in
// UTF-8 (for the fake data object) from the ANSI one.
std::string Utf16Le(const std::string& ansi) {
  std::wstring wide(ansi.size(), L'\0');
  wide.resize(::MultiByteToWideChar(1252, 0, ansi.data(), int(ansi.size()), &wide[0], int(wide.size())));
  return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2) + std::string(2, '\0');
}
std::string Utf8(const std::wstring& wide) {
  std::string out(wide.size() * 4, '\0');
  out.resize(::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), &out[0], int(out.size()),
                                   nullptr, nullptr));
  return out;
}
std::wstring Wide(const std::string& ansi) {
  std::wstring wide(ansi.size(), L'\0');
  wide.resize(::MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), &wide[0], int(wide.size())));
  return wide;
}

// A card file whose name is outside Windows-1252; its full name in UTF-8.
std::string WriteWideNamed(const std::string& folder, const std::wstring& name) {
  const std::wstring path = Wide(folder) + name;
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(file, kCard, DWORD(sizeof kCard - 1), &written, nullptr);
  ::CloseHandle(file);
  return Utf8(path);
}

TEST_F(ModuleDllTest, every_way_a_card_is_dragged_in_imports_it_and_a_picture_does_nothing) {
  WriteTargets(0, 1, 2, 19);
  const CLIPFORMAT descriptors = CLIPFORMAT(::RegisterClipboardFormatW(L"FileGroupDescriptorW"));
  const CLIPFORMAT contents = CLIPFORMAT(::RegisterClipboardFormatW(L"FileContents"));
  const std::string cyrillic = WriteWideNamed(host_.Folder(), L"\x0418\x0432\x0430\x043D.vcf");
  const std::string cjk = WriteWideNamed(host_.Folder(), L"\x738B\x5C0F\x660E.vcf");
  const std::string second = host_.Write("zweite.vcf", "BEGIN:VCARD\r\nN:Zweite\r\nEND:VCARD\r\n");
  const auto none = [](test::FakeDataObject&) {};
  const struct {
    const char* way;
    std::function<void(test::FakeDataObject&)> offer;
    std::vector<std::string> files;  // a file list when not empty
  } ways[] = {
      {"virtual file as stream",
       [&](test::FakeDataObject& d) {
         d.Offer(descriptors, test::FileGroupDescriptorW({u8"Иван.vcf"}));
         d.Offer(contents, kCard, TYMED_ISTREAM, 0);
       }, {}},
      {"virtual file in memory",
       [&](test::FakeDataObject& d) {
         d.Offer(descriptors, test::FileGroupDescriptorW({"Karte.vcf"}));
         d.Offer(contents, kCard, TYMED_HGLOBAL, 0);
       }, {}},
      {"Unicode text", [](test::FakeDataObject& d) { d.Offer(CF_UNICODETEXT, Utf16Le(kCard)); }, {}},
      {"ANSI text", [](test::FakeDataObject& d) { d.Offer(CF_TEXT, std::string(kCard) + '\0'); }, {}},
      {"Cyrillic file name", none, {cyrillic}},
      {"CJK file name", none, {cjk}},
      // The chooser comes: the first card, Müller, is taken.
      {"several files", none, {Utf8(Wide(Card())), Utf8(Wide(second))}},
  };
  for (const auto& way : ways) {
    HostExchange map(HostTable(HelperLines()));
    ::OleInitialize(nullptr);
    {
      WindowDriver driver([&](WindowDriver& d) {
        HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
        if (!form) return;
        const bool chooser = way.files.size() > 1;
        test::FakeDataObject data(way.files.empty() ? std::vector<CLIPFORMAT>{}
                                                    : std::vector<CLIPFORMAT>{CF_HDROP},
                                  way.files);
        data.wideNames = true;
        data.countReleases = false;
        way.offer(data);
        test::DragDataOnto(form, data);
        if (chooser) {
          HWND chooserWindow = d.WaitForWindow("Kontakt auswählen", "VcardModuleForm");
          if (!chooserWindow) return;
          WindowDriver::Pause(100);
          WindowDriver::PostKey(WindowDriver::FindChild(chooserWindow, "EDIT"), VK_RETURN);
        }
        d.WaitUntilHidden(form);
      }, 20000);
      EXPECT_EQ(module_.Run(map.Name()), 0) << way.way;
      EXPECT_FALSE(driver.NetFired()) << way.way;
    }
    ::OleUninitialize();
    SCOPED_TRACE(way.way);
    ExpectImported(map.Table());
  }

  // A picture: no effect while it is dragged, nothing on the drop, and the
  // window still waits for a card.
  HostExchange map(HostTable(HelperLines()));
  const std::string before = map.Bytes();
  DWORD effect = DROPEFFECT_COPY;
  ::OleInitialize(nullptr);
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      test::FakeDataObject picture({}, {});
      picture.countReleases = false;
      picture.Offer(CF_DIB, std::string(64, '\x7F'));
      test::DragDataOnto(form, picture, &effect);
      WindowDriver::Pause(200);
      if (::IsWindowVisible(form)) ::PostMessageA(form, WM_KEYDOWN, VK_ESCAPE, 0);
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(module_.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ::OleUninitialize();
  EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
  EXPECT_EQ(map.Bytes(), before);
}

TEST_F(ModuleDllTest, ctrl_v_pastes_a_card_from_the_real_clipboard) {
  WriteTargets(0, 1, 2, 19);
  HostExchange map(HostTable(HelperLines()));
  ::OleInitialize(nullptr);
  test::FakeDataObject data({}, {});
  data.countReleases = false;
  data.Offer(CF_UNICODETEXT, Utf16Le(kCard));
  ASSERT_EQ(::OleSetClipboard(&data), S_OK);
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(100);
      ::SetForegroundWindow(form);
      INPUT keys[4] = {};
      const WORD codes[4] = {VK_CONTROL, 'V', 'V', VK_CONTROL};
      for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
      }
      ::SendInput(4, keys, sizeof(INPUT));
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(module_.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ::OleSetClipboard(nullptr);
  ::OleUninitialize();
  ExpectImported(map.Table());
}

// Ctrl+V as the user presses it, into the window in front.
void PressCtrlV(HWND form) {
  ::SetForegroundWindow(form);
  INPUT keys[4] = {};
  const WORD codes[4] = {VK_CONTROL, 'V', 'V', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = codes[i];
    keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
  }
  ::SendInput(4, keys, sizeof(INPUT));
}

BOOL CALLBACK AddLabelText(HWND w, LPARAM texts) {
  char cls[32] = {};
  ::GetClassNameA(w, cls, sizeof cls);
  if (::lstrcmpA(cls, "VcardModuleHtmlLabel") == 0)
    *reinterpret_cast<std::string*>(texts) += WindowDriver::TextOf(w) + "\n";
  return TRUE;
}

// The module's message box, once it shows: the texts of its labels, then
// closed.
std::string CloseMessageBox(WindowDriver& d) {
  HWND box = d.WaitForWindow("win32_tests", "VcardModuleDialog");
  if (!box) return "<no message>";
  std::string text;
  ::EnumChildWindows(box, &AddLabelText, reinterpret_cast<LPARAM>(&text));
  ::PostMessageA(WindowDriver::FindChild(box, "BUTTON", "Schließen"), BM_CLICK, 0, 0);
  d.WaitUntilHidden(box);
  return text;
}

// What another program may hand the window by a drag or the clipboard, made
// to break it: a file list whose names lie outside its block, a stream
// that reports more bytes than it gave, and a block larger than the size
// its descriptor declares, with a second card behind that size. The host
// lives on, nothing of the module's memory reaches the map, and only the
// declared card is imported.
TEST_F(ModuleDllTest, hostile_data_by_drop_or_paste_neither_crashes_the_host_nor_leaks) {
  WriteTargets(0, 1, 2, 19);
  const CLIPFORMAT descriptors = CLIPFORMAT(::RegisterClipboardFormatW(L"FileGroupDescriptorW"));
  const CLIPFORMAT contents = CLIPFORMAT(::RegisterClipboardFormatW(L"FileContents"));
  DROPFILES header{};
  header.pFiles = 0x7FFFFFF0;  // far outside the block
  header.fWide = TRUE;
  const std::string craftedList =
      std::string(reinterpret_cast<const char*>(&header), sizeof header) + Utf16Le("C:\\a.vcf");
  const std::string second = "BEGIN:VCARD\r\nN:Dahinter;Zweite\r\nEND:VCARD\r\n";
  const struct {
    const char* way;
    bool paste;  // by Ctrl+V from the real clipboard, else by a drop
    std::function<void(test::FakeDataObject&)> offer;
    const char* message;  // the message the window shows, or nullptr: imported
  } ways[] = {
      {"crafted file list dropped", false,
       [&](test::FakeDataObject& d) { d.Offer(CF_HDROP, craftedList); },
       "Die Vcard-Datei \"Text\" kann nicht gelesen werden."},
      {"crafted file list pasted", true,
       [&](test::FakeDataObject& d) { d.Offer(CF_HDROP, craftedList); },
       "Die Vcard-Datei \"Text\" kann nicht gelesen werden."},
      // Pasted: the clipboard hands the module the stream itself, as a
      // program in the host's process would (a drop from another thread
      // gets COM's copy of it).
      {"lying stream", true,
       [&](test::FakeDataObject& d) {
         d.Offer(descriptors, test::FileGroupDescriptorW({"Karte.vcf"}));
         d.OfferLyingStream(contents, kCard, 512, 0);
       },
       "Die Vcard-Datei \"Karte.vcf\" kann nicht gelesen werden."},
      {"block larger than declared", false,
       [&](test::FakeDataObject& d) {
         d.Offer(descriptors, test::FileGroupDescriptorW({"Karte.vcf"}, {sizeof kCard - 1}));
         d.Offer(contents, std::string(kCard) + '\0' + second, TYMED_HGLOBAL, 0);
       },
       nullptr},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    HostExchange map(HostTable(HelperLines()));
    const std::string before = map.Bytes();
    std::string message;
    test::FakeDataObject data({}, {});
    data.countReleases = false;
    way.offer(data);
    ::OleInitialize(nullptr);
    if (way.paste) {
      ASSERT_EQ(::OleSetClipboard(&data), S_OK);
    }
    {
      WindowDriver driver([&](WindowDriver& d) {
        HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
        if (!form) return;
        WindowDriver::Pause(100);
        // A message shown inside the drop holds the drag until it closes:
        // the drag runs in a thread of its own.
        std::thread drag;
        if (way.paste)
          PressCtrlV(form);
        else
          drag = std::thread([&] { test::DragDataOnto(form, data); });
        if (way.message) {
          message = CloseMessageBox(d);
          if (::IsWindowVisible(form)) ::PostMessageA(form, WM_KEYDOWN, VK_ESCAPE, 0);
        }
        d.WaitUntilHidden(form);
        if (drag.joinable()) drag.join();
      }, 20000);
      EXPECT_EQ(module_.Run(map.Name()), 0);
      EXPECT_FALSE(driver.NetFired());
    }
    if (way.paste) ::OleSetClipboard(nullptr);
    ::OleUninitialize();
    if (way.message) {
      EXPECT_NE(message.find(way.message), std::string::npos) << message;
      EXPECT_EQ(map.Bytes(), before);
    } else {
      ExpectImported(map.Table());
    }
  }
}

TEST_F(ModuleDllTest, a_card_the_host_names_is_imported_with_the_sound_and_no_user) {
  WriteTargets(0, 1, 2, 19);
  HostExchange map(HostTable(HelperLines(Card())));
  {
    WindowDriver driver([](WindowDriver&) {});
    EXPECT_EQ(module_.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ExpectImported(map.Table());
}

TEST_F(ModuleDllTest, without_targets_the_window_asks_for_them_and_shows_the_settings_page) {
  HostExchange map(HostTable(HelperLines()));
  const std::string before = map.Bytes();
  std::string message;
  bool settingsShown = false;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::PostKey(form, VK_F3);
      // The framework's own message box, captioned with the program's title.
      HWND box = d.WaitForWindow("win32_tests", "VcardModuleDialog");
      if (!box) return;
      HWND text = WindowDriver::FindChild(box, "VcardModuleHtmlLabel",
                                          "Legen Sie zunächst die Zielfelder fest.");
      message = text ? WindowDriver::TextOf(text) : std::string();
      ::PostMessageA(WindowDriver::FindChild(box, "BUTTON", "Schließen"), BM_CLICK, 0, 0);
      d.WaitUntilHidden(box);
      settingsShown = WindowDriver::WaitUntil([form] {
        const std::vector<HWND> lists = TargetLists(form);
        return !lists.empty() && ::IsWindowVisible(lists.front());
      });
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(module_.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(message, "Legen Sie zunächst die Zielfelder fest.");
  EXPECT_TRUE(settingsShown);
  EXPECT_EQ(map.Bytes(), before);
}

// The library registers the colour scheme when it is loaded: the scheme
// beside the host program colours the window's buttons.
TEST_F(ModuleDllTest, the_scheme_beside_the_host_program_colours_the_window) {
  const std::string scheme = test::TestProgramFolder() + "win32_tests.exe.SKM";
  std::ofstream(scheme, std::ios::binary)
      << "TFlatButton_Color=$0000FF\r\nTFlatButton_ColorFocused=$0000FF\r\n";
  HostExchange map(HostTable(HelperLines()));
  COLORREF face = CLR_INVALID;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(300);
      if (HWND button = WindowDriver::FindChild(form, "BUTTON", "&Übernehmen"))
        face = ::GetPixel(win::WindowDc(button).Dc(), 2, 2);
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(module_.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ::DeleteFileA(scheme.c_str());
  EXPECT_EQ(face, RGB(255, 0, 0));
}

TEST_F(ModuleDllTest, a_missing_map_is_reported_in_the_plain_dialog_and_the_call_returns_0) {
  std::string text;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND box = d.WaitForWindow("win32_tests", "#32770");
      if (!box) return;
      text = WindowDriver::TextOf(::GetDlgItem(box, 0xFFFF));  // the box's text
      ::PostMessageA(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
      d.WaitUntilHidden(box);
    });
    EXPECT_EQ(module_.Run("vcardmod-no-such-map"), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(text.rfind("Error opening file mapping object vcardmod-no-such-map", 0), 0u) << text;
}

// The classes are registered once for the library's life, not per call; a
// class left behind after the library went would point into code that is
// gone.
TEST(ModuleLibrary, keeps_its_window_classes_between_calls_and_takes_them_away_when_unloaded) {
  const std::string ini = test::TestProgramFolder() + "UserMode.INI";
  ::DeleteFileA(ini.c_str());
  HMODULE handle = nullptr;
  WNDCLASSEXA found{};
  found.cbSize = sizeof found;
  {
    test::LoadedModule module;
    ASSERT_TRUE(module.Loaded()) << test::ModulePath();
    handle = ::GetModuleHandleA(test::ModulePath().c_str());
    HostExchange map(HostTable({"2", "0"}));  // line 1 "0": the window opens and closes
    for (int call = 0; call < 2; ++call) {
      WindowDriver driver([](WindowDriver&) {});
      EXPECT_EQ(module.Run(map.Name()), 0);
      EXPECT_FALSE(driver.NetFired());
      EXPECT_TRUE(::GetClassInfoExA(handle, "VcardModuleForm", &found)) << "after call " << call;
    }
  }
  EXPECT_FALSE(::GetClassInfoExA(handle, "VcardModuleForm", &found));
  EXPECT_FALSE(::GetClassInfoExA(handle, "VcardModulePanel", &found));
  ::DeleteFileA(ini.c_str());
}

}  // namespace
}  // namespace vc
