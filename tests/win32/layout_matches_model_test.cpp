// What the user sees is what the model says: after any layout every real
// child window lies exactly at its control's bounds, for the message box
// (short, long, with its help unfolded, a question), both pages of the
// module's window and the preview view, also after the user sized it. A few pixels on the screen show the box's white text
// area and its help below the buttons.
#include "shell/win32/win32_window_system.h"

#include <commctrl.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/services/message_box_form.h"
#include "core/ui/window_system.h"
#include "module/forms/function1_form.h"
#include "module/forms/function1_share_tab.h"
#include "module/forms/smart_data_grid_view.h"
#include "shell/win32/form_window.h"
#include "tests/win32/module_files.h"
#include "tests/win32/share_tab_fixture.h"
#include "tests/win32/window_driver.h"

namespace vc::ui {
// Readable rectangles in failure messages.
static std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}
}  // namespace vc::ui

namespace vc {
namespace {

using test::WindowDriver;

ui::Rect ToRect(const RECT& r) { return ui::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Every control below parent has a window whose rectangle, in its parent
// window's client coordinates, equals the control's bounds. A form among
// them (the hidden preview of the order lines) is a window of its own.
void ExpectWindowsAtModelBounds(const win::Win32WindowSystem& windows, const ui::Control& parent,
                                const std::string& context) {
  for (const ui::Control* child : parent.Children()) {
    if (dynamic_cast<const ui::Form*>(child)) continue;
    HWND window = windows.HandleOf(*child);
    if (!window) {
      ADD_FAILURE() << context << ": " << child->Name() << " has no window";
      continue;
    }
    RECT r{};
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(ToRect(r), child->Bounds()) << context << ": " << child->Name();
    ExpectWindowsAtModelBounds(windows, *child, context);
  }
}

// The form's window: the model's client size inside its frame and border.
void ExpectFormWindowMatches(const win::Win32WindowSystem& windows, const ui::Form& form,
                             const std::string& context) {
  HWND window = windows.HandleOf(form);
  ASSERT_TRUE(window) << context;
  RECT client{}, outer{};
  ::GetClientRect(window, &client);
  ::GetWindowRect(window, &outer);
  EXPECT_EQ(client.right, form.ClientWidth()) << context;
  EXPECT_EQ(client.bottom, form.ClientHeight()) << context;
  const ui::Extent frame = win::FormFrameExtent(form);
  EXPECT_EQ(outer.right - outer.left, form.ClientWidth() + frame.width) << context;
  EXPECT_EQ(outer.bottom - outer.top, form.ClientHeight() + frame.height) << context;
  ExpectWindowsAtModelBounds(windows, form, context);
}

class LayoutMatchesModel : public ::testing::Test {
 protected:
  void SetUp() override { ::OleInitialize(nullptr); }
  void TearDown() override { ::OleUninitialize(); }

  test::ModuleResources resources_;
  win::Win32WindowSystem windows_{resources_.Get()};
  ui::ScopedWindowSystem current_{windows_};
};

// What the driver saw of the box on the screen.
struct BoxOnScreen {
  bool shown = false;
  bool captionIcon = true;
  bool insideWorkArea = false;
  COLORREF textArea = CLR_INVALID;    // right of the text's first line
  COLORREF buttonPanel = CLR_INVALID;  // between the picture and the buttons
  COLORREF helpArea = CLR_INVALID;     // right of the help's first line
  bool helpBelowButtons = false;
  bool focusOnButton = false;  // the keyboard focus is where the model has it
};

COLORREF PixelOf(HWND window, int x, int y) {
  HDC dc = ::GetDC(window);
  if (!dc) return CLR_INVALID;
  const COLORREF colour = ::GetPixel(dc, x, y);
  ::ReleaseDC(window, dc);
  return colour;
}

RECT ScreenRect(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return r;
}

BoxOnScreen LookAt(HWND box, DWORD thread, const char* button) {
  BoxOnScreen seen;
  seen.shown = true;
  seen.captionIcon = ::GetClassLongPtrA(box, GCLP_HICON) || ::GetClassLongPtrA(box, GCLP_HICONSM);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoA(::MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT outer = ScreenRect(box);
  const RECT& work = monitor.rcWork;
  seen.insideWorkArea = outer.left >= work.left && outer.top >= work.top &&
                        outer.right <= work.right && outer.bottom <= work.bottom;

  // The message's label is the box's own; the help's lies on its panel.
  for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    char className[64] = {};
    ::GetClassNameA(child, className, sizeof className);
    if (std::string(className) == "VcardModuleHtmlLabel")
      seen.textArea = PixelOf(child, ScreenRect(child).right - ScreenRect(child).left - 4, 4);
  }
  HWND focused = WindowDriver::FindChild(box, "BUTTON", button);
  GUITHREADINFO input{};
  input.cbSize = sizeof input;
  seen.focusOnButton = focused && ::GetGUIThreadInfo(thread, &input) && input.hwndFocus == focused;
  HWND row = focused ? ::GetParent(focused) : nullptr;
  HWND panel = row ? ::GetParent(row) : nullptr;
  if (panel) seen.buttonPanel = PixelOf(panel, 40, 17);
  // The help label is the one that is not the message's.
  for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    HWND help = WindowDriver::FindChild(child, "VcardModuleHtmlLabel");
    if (!help || !::IsWindowVisible(help) || !panel) continue;
    seen.helpArea = PixelOf(help, ScreenRect(help).right - ScreenRect(help).left - 4, 4);
    seen.helpBelowButtons = ScreenRect(child).top >= ScreenRect(panel).bottom;
  }
  return seen;
}

TEST_F(LayoutMatchesModel, the_message_box_is_laid_out_and_painted_as_its_model_says) {
  std::string tall;
  for (int i = 1; i <= 80; ++i) tall += "Zeile " + std::to_string(i) + "<BR>";
  struct Case {
    const char* name;
    bool question;
    std::string message;
    std::string help;
  };
  const Case cases[] = {
      {"short", false, "<B>Möglicher Fehler:</B><BR>Die Datei fehlt.", ""},
      {"long", false, tall, ""},
      {"help", false, "Die Datei fehlt.", "Prüfen Sie den Pfad.<BR>Zweite Zeile"},
      {"question", true, "Soll die Datei geöffnet werden?", ""},
  };
  for (const Case& c : cases) {
    const std::string caption = std::string("Prüfung Anordnung ") + c.name;
    auto box = CreateMessageBoxForm();
    BoxOnScreen seen;
    int result = ui::mrNone;
    {
      WindowDriver driver([&](WindowDriver& d) {
        HWND shown = d.WaitForWindow(caption.c_str(), "VcardModuleDialog");
        if (!shown) return;
        if (!c.help.empty()) {
          // Pressed with the mouse, "Hilfe" takes the focus and hands it on
          // as it is disabled: Enter then closes the box as "Schließen".
          HWND help = WindowDriver::FindChild(shown, "BUTTON", "Hilfe");
          ::PostMessageA(help, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
          ::PostMessageA(help, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        }
        WindowDriver::Pause(400);
        seen = LookAt(shown, d.TestThread(), c.question ? "Ja" : "Schließen");
        WindowDriver::PostKey(shown, VK_RETURN);
        d.WaitUntilHidden(shown);
      });
      result = box->Execute(c.question, c.message, c.help, caption);
      EXPECT_FALSE(driver.NetFired()) << c.name;
    }
    EXPECT_EQ(result, ui::mrOk) << c.name << ": Enter on the focused button";
    ExpectFormWindowMatches(windows_, *box, c.name);
    ASSERT_TRUE(seen.shown) << c.name;
    EXPECT_FALSE(seen.captionIcon) << c.name;
    EXPECT_TRUE(seen.focusOnButton) << c.name;
    EXPECT_TRUE(seen.insideWorkArea) << c.name;
    EXPECT_EQ(seen.textArea, RGB(255, 255, 255)) << c.name;
    EXPECT_EQ(seen.buttonPanel, ::GetSysColor(COLOR_BTNFACE)) << c.name;
    if (!c.help.empty()) {
      EXPECT_TRUE(box->FP_help->Visible());
      EXPECT_TRUE(seen.helpBelowButtons);
      EXPECT_EQ(seen.helpArea, RGB(255, 255, 255));
    }
  }
}

TEST_F(LayoutMatchesModel, both_pages_of_the_module_window_are_where_the_model_puts_them) {
  auto form = ui::Form::Create<TFFunction1>(nullptr);
  // The page "Einstellen" gets its controls' windows as it first shows.
  form->PageControl1->SetActivePage(form->TabSheet2);
  form->PageControl1->SetActivePage(form->TabSheet1);
  ExpectFormWindowMatches(windows_, *form, "Einfügen");
  form->PageControl1->SetActivePage(form->TabSheet2);
  ExpectFormWindowMatches(windows_, *form, "Einstellen");
}

// The third page, "Weitergeben", as the start adds it for a record with an
// address: its picture, hint and button where the model puts them.
TEST_F(LayoutMatchesModel, the_share_page_of_the_module_window_is_where_the_model_puts_it) {
  auto form = ui::Form::Create<TFFunction1>(nullptr);
  form->Share = ShareTab::AddWhenAddress(*form, *form->PageControl1, test::ShareRecord(),
                                         [] { return ContactTargets{0, 1, 2, 3}; },
                                         {form->dctel, form->dccell, form->dcfax, form->dcemail});
  ASSERT_TRUE(form->Share);
  // Each page gets its controls' windows as it first shows.
  form->PageControl1->SetActivePage(form->TabSheet2);
  form->PageControl1->SetActivePage(form->Share->TabSheet3);
  ExpectFormWindowMatches(windows_, *form, "Weitergeben");
}

// The preview in a frame the user can size, as calchost shows it.
class SizeablePreview : public TFSmartDataGridView {
 public:
  explicit SizeablePreview(ui::Component* owner) : TFSmartDataGridView(owner) {
    SetBorderStyle(ui::BorderStyle::Sizeable);
  }
};

TEST_F(LayoutMatchesModel, the_preview_follows_a_frame_the_user_drags) {
  auto view = ui::Form::Create<SizeablePreview>(nullptr);
  ExpectFormWindowMatches(windows_, *view, "Vorschau");
  HWND window = windows_.HandleOf(*view);
  ASSERT_TRUE(window);
  const int scrollBar = ::GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(view->VerticalScrollBarWidth, scrollBar);

  // The frame dragged 200 pixels wider and 100 higher, as the system's
  // sizing loop does it.
  RECT outer{};
  ::GetWindowRect(window, &outer);
  ::SendMessageA(window, WM_ENTERSIZEMOVE, 0, 0);
  ::SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + 200, outer.bottom - outer.top + 100,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageA(window, WM_EXITSIZEMOVE, 0, 0);
  EXPECT_EQ(view->ClientWidth(), 638);
  EXPECT_EQ(view->ClientHeight(), 338);
  ExpectFormWindowMatches(windows_, *view, "Vorschau, sized");
  // The panes keep their heights; the grid takes the rest, and its columns
  // fill its real client area but for the room of a scroll bar.
  EXPECT_EQ(view->RTOP->Height(), 37);
  EXPECT_EQ(view->RBOTTOM->Height(), 50);
  EXPECT_EQ(view->DataGridOrderControl->Height(), 241);
  RECT gridClient{};
  ::GetClientRect(windows_.HandleOf(*view->DataGridOrderControl), &gridClient);
  const TDataGrid& grid = view->DataGridOrder();
  EXPECT_EQ(grid.ClientWidth(), gridClient.right);
  int used = 0;
  for (int col = 0; col < grid.ColCount(); ++col)
    if (grid.ColWidths(col) >= 0) used += grid.ColWidths(col) + grid.GridLineWidth;
  EXPECT_EQ(used, gridClient.right - scrollBar);
}

// The pages' place comes from a tab control asked apart from the window;
// the real one, with its tabs and font, must agree.
TEST_F(LayoutMatchesModel, the_pages_lie_where_the_real_tab_control_puts_its_display_area) {
  auto form = ui::Form::Create<TFFunction1>(nullptr);
  HWND pages = windows_.HandleOf(*form->PageControl1);
  ASSERT_TRUE(pages);
  RECT area{};
  ::GetClientRect(pages, &area);
  ::SendMessageA(pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  EXPECT_EQ(ToRect(area), form->TabSheet1->Bounds());
  EXPECT_EQ(ToRect(area), form->TabSheet2->Bounds());
}

}  // namespace
}  // namespace vc
