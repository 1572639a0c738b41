// The chooser of a file of several cards as a real window under Wine: its
// children stand where the model puts them, the chosen row is drawn in the
// highlight colour, typing in the real edit box narrows the real list, and
// in the real module a dropped address book imports the card picked.
#include "shell/win32/win32_window_system.h"

#include <ole2.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "core/base/strings.h"
#include "core/host/exchange_table.h"
#include "core/ui/window_system.h"
#include "module/forms/card_chooser_form.h"
#include "shell/win32/gdi_helpers.h"
#include "tests/support/temp_host.h"
#include "tests/win32/drag_files.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::WindowDriver;

// The chooser's caption, used to find its window among the top-level windows.
const char kCaption[] = "Kontakt auswählen";

// Only the second card is in Köln, so typing "köln" leaves exactly one row, the card at index 1.
std::vector<CardSummary> ThreeCards() {
  return {{"Müller, Hans", "Berlin", "", "Berlin"},
          {"Müller, Grete", "Köln", "", "Köln"},
          {"Schmidt, Uwe", "Bonn", "", "Bonn"}};
}

// A window's rectangle in its parent's client coordinates.
RECT InParent(HWND window) {
  // GetWindowRect gives screen coordinates; MapWindowPoints converts both corners, the RECT read
  // as two POINTs, into the parent's client coordinates.
  RECT r{};
  ::GetWindowRect(window, &r);
  ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// What the screen shows of the window's client area, as 0x00RRGGBB.
class ClientPicture {
 public:
  // Copied from the screen, so anything lying over the window at that moment is captured too; the
  // form has to be in front.
  explicit ClientPicture(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    // The canvas covers the client area only, with its origin at the client's top-left corner.
    canvas_ = std::make_unique<win::MemoryCanvas>(client.right, client.bottom);
    win::WindowDc screen(nullptr);
    ::BitBlt(canvas_->Dc(), 0, 0, client.right, client.bottom, screen.Dc(), origin.x, origin.y,
             SRCCOPY);
  }
  unsigned At(int x, int y) const { return canvas_->Pixel(x, y); }
  // Right and bottom edges are excluded, as in a Win32 RECT.
  std::size_t ColoursIn(const RECT& r) const {
    std::set<unsigned> colours;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) colours.insert(At(x, y));
    return colours.size();
  }

 private:
  std::unique_ptr<win::MemoryCanvas> canvas_;
};

// A COLORREF holds 0x00BBGGRR; the bytes are reordered into 0x00RRGGBB, the form Pixel returns,
// e.g. RGB(255, 0, 0) = 0x0000FF becomes 0xFF0000.
unsigned Rgb(COLORREF c) { return unsigned(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c); }

TEST(card_chooser_window, children_stand_where_the_model_puts_them_and_typing_narrows_the_list) {
  test::ModuleResources resources;  // the buttons' pictures
  win::Win32WindowSystem windows(resources.Get());
  // With this system current, Form::Create builds real windows, so handles exist before ShowModal.
  ui::ScopedWindowSystem current(windows);
  auto chooser = ui::Form::Create<TFCardChooser>(nullptr, ThreeCards());
  const std::vector<ui::Control*> controls = {chooser->HTMLabelSearch, chooser->EditSearch,
                                              chooser->ListCards,      chooser->Panel1,
                                              chooser->fcaCancel,      chooser->HTMLabelCount,
                                              chooser->fcaChoose};
  std::map<ui::Control*, HWND> handles;
  for (ui::Control* control : controls) handles[control] = windows.HandleOf(*control);
  HWND edit = handles[chooser->EditSearch], list = handles[chooser->ListCards];

  std::map<ui::Control*, RECT> placed;
  RECT client{};
  int rowHeight = 0, countAfterTyping = -1;
  unsigned face = 0, firstRow = 0, secondRow = 0, firstRowAfter = 0, secondRowAfter = 0;
  std::size_t buttonColours = 0;
  {
    // The driver works on a second thread while ShowModal runs the message loop here; it only
    // fills the captured locals, which are checked after the block.
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow(kCaption, "VcardModuleForm");
      if (!form) return;
      // Gives the form time to paint before its pixels are sampled.
      WindowDriver::Pause(400);
      ::GetClientRect(form, &client);
      for (const auto& [control, handle] : handles) placed[control] = InParent(handle);
      // The row height places the sample points on the first and on the second row.
      rowHeight = int(::SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
      const RECT l = placed[chooser->ListCards];
      // Right of the short texts, inside the list's sunken edge.
      const int x = l.right - 12, y = l.top + 2 + rowHeight / 2;
      {
        ClientPicture shown(form);
        // Near the form's left edge, on its background rather than on a child.
        face = shown.At(3, l.top + 40);
        firstRow = shown.At(x, y);
        secondRow = shown.At(x, y + rowHeight);
        // The button's rectangle is in Panel1's client coordinates, so it is moved down by
        // Panel1's top to land in the form's; only the vertical offset is applied.
        RECT button = placed[chooser->fcaChoose];
        ::OffsetRect(&button, 0, placed[chooser->Panel1].top);
        buttonColours = shown.ColoursIn(button);
      }
      // "kö" and "ln" typed into the real edit box: only Köln is left.
      for (char c : std::string("k\xF6ln"))
        ::PostMessageA(edit, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
      WindowDriver::Pause(300);
      // One row left means the typed text filtered the list.
      countAfterTyping = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
      {
        ClientPicture shown(form);
        firstRowAfter = shown.At(x, y);
        secondRowAfter = shown.At(x, y + rowHeight);
      }
      // Return in the edit box chooses the highlighted row and ends the modal loop with mrOk.
      WindowDriver::PostKey(edit, VK_RETURN);
      // Keeps the driver busy until the form is gone, so the modal loop ends before the driver
      // finishes.
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(chooser->ShowModal(), ui::mrOk);
    EXPECT_FALSE(driver.NetFired());
  }
  // The client size the form's layout gives: 420 by 300.
  EXPECT_EQ(client.right, 420);
  EXPECT_EQ(client.bottom, 300);
  for (ui::Control* control : controls) {
    const ui::Rect& b = control->Bounds();
    const RECT& r = placed[control];
    // Window rectangle and model Bounds are both relative to the parent, so they must match
    // exactly.
    EXPECT_EQ((ui::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}), b) << control->Name();
  }
  EXPECT_EQ(face, Rgb(::GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(firstRow, Rgb(::GetSysColor(COLOR_HIGHLIGHT))) << "the chosen first card";
  EXPECT_EQ(secondRow, Rgb(::GetSysColor(COLOR_WINDOW)));
  EXPECT_GE(buttonColours, 4u) << "face, frame, text and picture";
  EXPECT_EQ(countAfterTyping, 1);
  EXPECT_EQ(firstRowAfter, Rgb(::GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_EQ(secondRowAfter, Rgb(::GetSysColor(COLOR_WINDOW)));
  EXPECT_EQ(chooser->EditSearch->Text(), "köln");
  // Zero-based: the second card, Grete in Köln.
  EXPECT_EQ(chooser->ChosenCard(), 1);
}

TEST(card_chooser_window, the_module_imports_the_card_picked_from_a_dropped_address_book) {
  test::TempHost host;
  // Three cards in one file, so the drop opens the chooser; only the second has an address and the
  // numbers checked below.
  host.Write("Adressbuch.vcf",
             "BEGIN:VCARD\r\nN:Müller;Hans\r\nTEL:030 1\r\nEND:VCARD\r\n"
             "BEGIN:VCARD\r\nN:Müller;Grete\r\nADR:;;Domstr. 5;Köln;;50667\r\nTEL:0221 2\r\nEND:VCARD\r\n"
             "BEGIN:VCARD\r\nN:Schmidt;Uwe\r\nEND:VCARD\r\n");
  const std::string ini = test::TestProgramFolder() + "UserMode.INI";
  // Maps the phone, cell, fax and e-mail fields to helper fields 0 to 3; the file is deleted after
  // the run.
  std::ofstream(ini, std::ios::binary)
      << "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=0\r\nVCard.Plugin.cell.Fieldnumber=1\r\n"
         "VCard.Plugin.FaxNum.Fieldnumber=2\r\nVCard.Plugin.email.Fieldnumber=3\r\n";
  test::LoadedModule module;
  ASSERT_TRUE(module.Loaded());
  // The module finds the host's table under this name and writes its Helper value there.
  test::HostExchange map(test::HostTable(test::HelperLines()));
  HRESULT dragged = E_FAIL;
  int listed = -1;
  ::OleInitialize(nullptr);  // the host's thread has OLE, as a host on the GUI library has
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(100);
      // An OLE drag of the file onto the form, as the shell would perform it.
      dragged = test::DragFilesOnto(form, {host.Path("Adressbuch.vcf")});
      HWND chooser = d.WaitForWindow(kCaption, "VcardModuleForm");
      if (!chooser) return;
      WindowDriver::Pause(100);
      // All three cards are listed before any typing.
      listed = int(::SendMessageA(WindowDriver::FindChild(chooser, "LISTBOX"), LB_GETCOUNT, 0, 0));
      HWND edit = WindowDriver::FindChild(chooser, "EDIT");
      // Keys go to the search edit box, which moves the list's selection and confirms it.
      WindowDriver::PostKey(edit, VK_DOWN);  // from the first card to the second
      WindowDriver::PostKey(edit, VK_RETURN);
      d.WaitUntilHidden(form);
    }, 20000);
    // Run returns only after the module's form has closed.
    EXPECT_EQ(module.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ::OleUninitialize();
  ::DeleteFileA(ini.c_str());
  // DRAGDROP_S_DROP: the form accepted the drop.
  EXPECT_EQ(dragged, DRAGDROP_S_DROP);
  EXPECT_EQ(listed, 3);
  ExchangeTable table = map.Table();
  ASSERT_TRUE(table.Locate("Helper"));
  const std::vector<std::string> lines = SplitLines(table.ValueA());
  // The Helper value is one field per line; 44 lines in all, with Grete's first name, city and
  // phone at indexes 10, 7 and 13.
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[10], "Grete");
  EXPECT_EQ(lines[7], "Köln");
  EXPECT_EQ(lines[13], "0221 2");
}

}  // namespace
}  // namespace vc
