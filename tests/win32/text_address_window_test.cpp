// "Adresse aus Text" as a real window under Wine: its children stand where
// the model puts them, every label's text fits its width in the real
// Tahoma, the taken pieces are drawn marked, and each box answers a screen
// reader with its label's name. In the real module a real paste (the
// system's clipboard, Ctrl+V) and a real drag of text open it; Enter takes
// the address as edited, Escape takes nothing.
#include "shell/win32/win32_window_system.h"

#include <oleacc.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <map>

#include "core/base/strings.h"
#include "core/host/exchange_table.h"
#include "core/ui/accessibility/accessible_tree.h"
#include "core/ui/window_system.h"
#include "module/forms/text_address_form.h"
#include "shell/win32/gdi_helpers.h"
#include "tests/support/host_map.h"
#include "tests/win32/drag_files.h"
#include "tests/win32/fake_data_object.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::WindowDriver;

// The title the driver threads wait for, together with the module's window class, to find the text
// window once it opens.
const char kCaption[] = "Adresse aus Text";
// Spelled out: the name from mingw's oleacc library is an import thunk.
constexpr GUID kIidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// Windows-1252, as the test's literals are.
const char kSignature[] =
    "Mit freundlichen Grüßen\r\nMuster Bau GmbH\r\n10115 Berlin\r\nTel: 030 1234567\r\n"
    "info@muster-bau.de\r\n";

// Converts in two steps through UTF-16. Each Windows-1252 byte gives one UTF-16 unit, so
// ansi.size() units are enough, and four bytes per unit leave room for any UTF-8 result. Each
// resize to the returned count trims the buffer, so a failed conversion gives an empty string.
std::string Utf8(const std::string& ansi) {
  std::wstring wide(ansi.size(), L'\0');
  wide.resize(::MultiByteToWideChar(1252, 0, ansi.data(), int(ansi.size()), &wide[0], int(wide.size())));
  std::string out(wide.size() * 4, '\0');
  out.resize(::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), &out[0], int(out.size()),
                                   nullptr, nullptr));
  return out;
}
// CF_UNICODETEXT as a program puts it on the clipboard: UTF-16 and a NUL.
std::string Utf16Le(const std::string& ansi) {
  std::wstring wide(ansi.size(), L'\0');
  wide.resize(::MultiByteToWideChar(1252, 0, ansi.data(), int(ansi.size()), &wide[0], int(wide.size())));
  // The wide string's bytes are copied as they lie in memory, which is little-endian on Windows.
  // Two zero bytes then end it as one UTF-16 NUL.
  return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2) + std::string(2, '\0');
}

// MapWindowPoints takes the RECT as two POINTs, so both corners move from screen coordinates into
// the parent's client area. The first test compares these with the controls' Bounds.
RECT InParent(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// What a screen reader is told of a window: role and name, ANSI.
struct Said {
  // Stays -1 when no object can be had or the role is not an integer, so a failed query never
  // passes for a real role.
  long role = -1;
  std::string name, description;
};
// Gets the client's accessible object and asks it about itself (CHILDID_SELF). Any step that fails
// leaves its field at the default. The object is released before returning.
Said AskReader(HWND window) {
  Said said;
  IAccessible* object = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(window, OBJID_CLIENT, kIidAccessible,
                                          reinterpret_cast<void**>(&object))) || !object)
    return said;
  VARIANT self;
  ::VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT role;
  ::VariantInit(&role);
  if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) said.role = role.lVal;
  // Calls one of the two BSTR getters through a member pointer and converts the answer to
  // Windows-1252 to match the test's literals. Two bytes per UTF-16 unit bound the output, and the
  // converted count trims it. The BSTR is freed only when one came back.
  auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    BSTR value = nullptr;
    std::string out;
    if ((object->*get)(self, &value) == S_OK && value) {
      const int length = int(::SysStringLen(value));
      out.resize(std::size_t(length) * 2);
      out.resize(std::size_t(::WideCharToMultiByte(1252, 0, value, length, &out[0], int(out.size()),
                                                   nullptr, nullptr)));
      ::SysFreeString(value);
    }
    return out;
  };
  said.name = text(&IAccessible::get_accName);
  said.description = text(&IAccessible::get_accDescription);
  object->Release();
  return said;
}

// ShowModal runs on this thread while a driver thread measures the shown window and then presses
// Escape. All checks run after the block, on values the driver stored.
TEST(text_address_window, children_stand_where_the_model_puts_them_labels_fit_and_marks_show) {
  test::ModuleResources resources;
  win::Win32WindowSystem windows(resources.Get());
  ui::ScopedWindowSystem current(windows);
  TextAddress address;
  address.organisation = "Muster Bau GmbH";
  address.postalCode = "10115";
  address.locality = "Berlin";
  address.truncated = true;
  const std::string text = Utf8(kSignature);
  // Offsets are found in the UTF-8 text, where "Grüßen" before them takes more bytes than in the
  // literal. The lengths are 15 for "Muster Bau GmbH" and 12 for "10115 Berlin", the two pieces
  // the reader's description names at the end.
  address.taken = {{text.find("Muster"), 15}, {text.find("10115"), 12}};
  auto form = ui::Form::Create<TFTextAddress>(nullptr, address, text);

  // The fixed controls plus each row's label and edit all go to the position check. Only the HTML
  // labels go to the width check.
  std::vector<ui::Control*> controls = {form->LabelText, form->TextSource, form->Panel1,
                                        form->fcaCancel, form->LabelTruncated, form->fcaTake};
  std::vector<ui::HtmlLabel*> labels = {form->LabelText, form->LabelTruncated};
  for (const auto& row : form->Rows()) {
    controls.push_back(row.label);
    controls.push_back(row.edit);
    labels.push_back(row.label);
  }
  std::map<ui::Control*, HWND> handles;
  // Handles are read here before ShowModal, so the driver thread only reads this map.
  for (ui::Control* control : controls) handles[control] = windows.HandleOf(*control);

  // A reader asks the boxes before the window shows, on the window's thread.
  std::map<ui::Control*, Said> said;
  for (const auto& row : form->Rows()) said[row.edit] = AskReader(handles[row.edit]);
  said[form->TextSource] = AskReader(handles[form->TextSource]);

  std::map<ui::Control*, RECT> placed;
  RECT client{};
  std::size_t markedPixels = 0, textPixels = 0;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND window = d.WaitForWindow(kCaption, "VcardModuleForm");
      if (!window) return;
      // Gives the window time to paint before its pixels are copied off the screen.
      WindowDriver::Pause(400);
      ::GetClientRect(window, &client);
      for (const auto& [control, handle] : handles) placed[control] = InParent(handle);
      // The text's pixels, as the screen shows them.
      const RECT r = placed[form->TextSource];
      // The copy reads the screen's device context, so the box's client-relative corner is turned
      // into screen coordinates first.
      win::MemoryCanvas canvas(r.right - r.left, r.bottom - r.top);
      POINT origin{r.left, r.top};
      ::ClientToScreen(window, &origin);
      win::WindowDc screen(nullptr);
      ::BitBlt(canvas.Dc(), 0, 0, r.right - r.left, r.bottom - r.top, screen.Dc(), origin.x, origin.y,
               SRCCOPY);
      // Only exact matches count, the marking colour and pure black. Blended edge pixels count for
      // neither, which is why the checks below set floors rather than exact numbers.
      for (int y = 0; y < r.bottom - r.top; ++y)
        for (int x = 0; x < r.right - r.left; ++x) {
          const unsigned pixel = canvas.Pixel(x, y);
          if (pixel == 0xFFE878) ++markedPixels;  // RGB(255, 232, 120)
          if (pixel == 0x000000) ++textPixels;
        }
      // Escape goes to the first row's edit. It ends the form with mrCancel and takes nothing.
      WindowDriver::PostKey(handles[form->Rows().front().edit], VK_ESCAPE);
      d.WaitUntilHidden(window);
    });
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    EXPECT_FALSE(driver.NetFired());
  }
  // The client size is read while the window is shown and must be 640 by 352.
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 352);
  for (ui::Control* control : controls) {
    const ui::Rect& b = control->Bounds();
    const RECT& r = placed[control];
    // Bounds are left, top, width and height, so the window's rectangle is converted to that form.
    // The control's name tags any mismatch.
    EXPECT_EQ((ui::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}), b) << control->Name();
  }
  // Every label whole in the real font: its text no wider than the label.
  for (ui::HtmlLabel* label : labels) {
    // Measures the plain text AccessibleLabelText gives from the label's HTML, in the label's own
    // font, against the label's width.
    const std::string plain = ui::AccessibleLabelText(label->HTMLText());
    EXPECT_LE(windows.TextWidth(label->GetFont(), plain), label->Width()) << plain;
  }
  EXPECT_GT(markedPixels, 200u) << "the taken pieces stand out";
  EXPECT_GT(textPixels, 50u) << "the text is drawn";
  // The reader's names: each box by its label.
  const std::vector<std::string> names = {"Anrede/Titel", "Vorname", "Weitere Vornamen", "Name",
                                          "Firma", "Straße", "PLZ", "Ort", "Telefon", "Mobil",
                                          "Fax", "E-Mail"};
  for (std::size_t i = 0; i < form->Rows().size(); ++i) {
    const Said& s = said[form->Rows()[i].edit];
    EXPECT_EQ(s.name, names[i]);
    EXPECT_EQ(s.role, ROLE_SYSTEM_TEXT) << names[i];
  }
  EXPECT_EQ(said[form->TextSource].name, "Text");
  EXPECT_EQ(said[form->TextSource].role, ROLE_SYSTEM_TEXT);
  // Lists both taken pieces, in the text's order and joined by a comma.
  EXPECT_EQ(said[form->TextSource].description, "Markiert: Muster Bau GmbH, 10115 Berlin");
}

// module_ is built with the fixture, before SetUp writes the INI. The INI is deleted after each
// test, and OLE is started and stopped around it.
class TextAddressModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assigns field numbers 0 to 3 to the phone, cell, fax and e-mail entries. The file is opened
    // in binary mode so the CRLF line endings are written as given.
    std::ofstream(ini_, std::ios::binary)
        << "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=0\r\nVCard.Plugin.cell.Fieldnumber=1\r\n"
           "VCard.Plugin.FaxNum.Fieldnumber=2\r\nVCard.Plugin.email.Fieldnumber=3\r\n";
    ASSERT_TRUE(module_.Loaded());
    ::OleInitialize(nullptr);  // the host's thread has OLE, as a host on the GUI library has
  }
  void TearDown() override {
    ::OleUninitialize();
    ::DeleteFileA(ini_.c_str());
  }

  const std::string ini_ = test::TestProgramFolder() + "UserMode.INI";
  test::LoadedModule module_;
};

// A fake data object offering only CF_UNICODETEXT stands on the clipboard. The driver sends a real
// Ctrl+V to the main window, sets the family name in the opened window and presses Enter.
TEST_F(TextAddressModuleTest, a_real_paste_opens_the_window_and_enter_takes_the_address_as_edited) {
  test::HostExchange map(test::HostTable(test::HelperLines()));
  test::FakeDataObject data({}, {});
  data.countReleases = false;
  data.Offer(CF_UNICODETEXT, Utf16Le(kSignature));
  // The object stays on the clipboard for the whole run. A null object takes it off after the
  // module returns.
  ASSERT_EQ(::OleSetClipboard(&data), S_OK);
  std::string family;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(100);
      ::SetForegroundWindow(form);
      // Four events: Ctrl down, V down, V up, Ctrl up. The first two carry no flags, and the last
      // two are key-ups.
      INPUT keys[4] = {};
      const WORD codes[4] = {VK_CONTROL, 'V', 'V', VK_CONTROL};
      for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
      }
      ::SendInput(4, keys, sizeof(INPUT));
      HWND window = d.WaitForWindow(kCaption, "VcardModuleForm");
      if (!window) return;
      WindowDriver::Pause(200);
      // The fourth box from the top is the family name's.
      std::vector<HWND> edits;
      // FindWindowEx walks the child EDIT windows in z-order, which says nothing of screen order.
      // Sorting by top edge makes index 3 the fourth box from the top.
      for (HWND e = ::FindWindowExA(window, nullptr, "EDIT", nullptr); e;
           e = ::FindWindowExA(window, e, "EDIT", nullptr))
        edits.push_back(e);
      std::sort(edits.begin(), edits.end(), [](HWND a, HWND b) { return InParent(a).top < InParent(b).top; });
      // Any count other than twelve returns early. That leaves family empty, so the check below
      // fails instead of a wrong box being edited.
      if (edits.size() != 12) return;
      HWND edit = edits[3];
      ::SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Berg"));
      // Read back from the box, so the check shows the text actually landed there.
      family = WindowDriver::TextOf(edit);
      WindowDriver::PostKey(edit, VK_RETURN);
      d.WaitUntilHidden(form);
    }, 20000);
    EXPECT_EQ(module_.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ::OleSetClipboard(nullptr);
  EXPECT_EQ(family, "Berg");
  ExchangeTable table = map.Table();
  ASSERT_TRUE(table.Locate("Helper"));
  // The Helper entry holds 44 lines. The edited family name, firm, postal code, place, phone and
  // e-mail land at indexes 11, 12, 6, 7, 13 and 16, and the phone loses its "Tel: ".
  const std::vector<std::string> lines = SplitLines(table.ValueA());
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[11], "Berg");
  EXPECT_EQ(lines[12], "Muster Bau GmbH");
  EXPECT_EQ(lines[6], "10115");
  EXPECT_EQ(lines[7], "Berlin");
  EXPECT_EQ(lines[13], "030 1234567");
  EXPECT_EQ(lines[16], "info@muster-bau.de");
}

// The drag starts on the driver's thread, with a data object made there. The first Escape closes
// the text window, the second closes the main window, and the exchange must end byte for byte as
// it began.
TEST_F(TextAddressModuleTest, a_real_drag_of_text_shows_copy_and_escape_in_the_window_takes_nothing) {
  test::HostExchange map(test::HostTable(test::HelperLines()));
  const std::string before = map.Bytes();
  HRESULT dragged = E_FAIL;
  DWORD effect = DROPEFFECT_NONE;
  bool opened = false, vcardWaited = false;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(100);
      test::FakeDataObject data({}, {});
      data.countReleases = false;
      data.Offer(CF_UNICODETEXT, Utf16Le(kSignature));
      dragged = test::DragDataOnto(form, data, &effect);
      HWND window = d.WaitForWindow(kCaption, "VcardModuleForm");
      if (!window) return;
      opened = true;
      WindowDriver::Pause(200);
      WindowDriver::PostKey(WindowDriver::FindChild(window, "EDIT"), VK_ESCAPE);
      d.WaitUntilHidden(window);
      // After the text window hides, the main window must still be visible, so a cancelled text
      // window returns to it instead of ending the run.
      WindowDriver::Pause(200);
      vcardWaited = ::IsWindowVisible(form) != FALSE;
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    }, 20000);
    EXPECT_EQ(module_.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(dragged, DRAGDROP_S_DROP);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
  EXPECT_TRUE(opened);
  EXPECT_TRUE(vcardWaited);
  EXPECT_EQ(map.Bytes(), before);
}

}  // namespace
}  // namespace vc
