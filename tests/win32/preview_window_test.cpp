// The preview view as real windows under Wine: a real rich-edit pane finds
// a link and reports a click on it only while nothing is selected, and
// Page Down after the control handled it; a
// splitter dragged with the mouse sizes its pane and the height written
// when the view is freed, and the splitters draw their grip. From the
// keyboard: Enter with the caret on a link follows it, Tab walks pane,
// splitter, grid, splitter, pane, a focused splitter shows the focus
// rectangle, and Down moves it as a drag does.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "module/forms/function1_form.h"
#include "module/forms/smart_data_grid_view.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"
#include "tests/support/temp_host.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"
#include "tests/win32/window_probes.h"

namespace vc {
namespace {

using test::WindowDriver;

int RectHeight(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return r.bottom - r.top;
}

RECT RectInParent(HWND child) {
  RECT r{};
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class PreviewWindowTest : public ::testing::Test {
 protected:
  test::TempHost host_;
  test::ModuleResources resources_;
  win::Win32WindowSystem windows_{resources_.Get()};
  ui::ScopedWindowSystem current_{windows_};
  ui::Owned<TFSmartDataGridView> view_ = ui::Form::Create<TFSmartDataGridView>(nullptr);
};

TEST_F(PreviewWindowTest, a_real_pane_reports_a_link_click_only_without_a_selection) {
  view_->SetCaption("Prüfung Vorschau");
  view_->SetBorderStyle(ui::BorderStyle::Single);
  view_->RTOP->SetText("Siehe http://example.com/a heute");
  std::vector<std::string> clicks;
  std::vector<int> blockKeys;
  view_->RTOP->OnBlockKeyDown = [&](ui::RichEditWithLinks&, int key) { blockKeys.push_back(key); };
  view_->RTOP->OnHyperlinkClicked = [&](ui::RichEditWithLinks&, int, int, const std::string& text) {
    clicks.push_back(text);
  };
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND window = d.WaitForWindow("Prüfung Vorschau");
      if (!window) return;
      HWND pane = windows_.HandleOf(*view_->RTOP);
      WindowDriver::Pause(200);
      // The middle of the link's tenth character.
      const LRESULT at = ::SendMessageA(pane, EM_POSFROMCHAR, 15, 0);
      const LPARAM point = MAKELPARAM(LOWORD(at) + 2, HIWORD(at) + 4);
      ::PostMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, point);
      ::PostMessageA(pane, WM_LBUTTONUP, 0, point);
      WindowDriver::Pause(200);
      // A selection that ends over the link: no click.
      ::PostMessageA(pane, EM_SETSEL, 0, 5);
      ::PostMessageA(pane, WM_LBUTTONUP, 0, point);
      WindowDriver::Pause(200);
      // The pane has the focus from the click: Page Down reaches it and
      // is reported, Down is not.
      WindowDriver::PostKey(pane, VK_NEXT);
      WindowDriver::PostKey(pane, VK_DOWN);
      WindowDriver::Pause(200);
      ::PostMessageA(window, WM_CLOSE, 0, 0);
      d.WaitUntilHidden(window);
    });
    view_->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(clicks, std::vector<std::string>{"http://example.com/a"});
  EXPECT_EQ(blockKeys, std::vector<int>{VK_NEXT});
}

TEST_F(PreviewWindowTest, a_dragged_splitter_sizes_the_pane_whose_height_is_written) {
  HWND top = windows_.HandleOf(*view_->RTOP);
  HWND splitter = windows_.HandleOf(*view_->SplitterX1);
  HWND bottom = windows_.HandleOf(*view_->RBOTTOM);
  ASSERT_TRUE(top && splitter && bottom);
  char className[32] = {};
  ::GetClassNameA(top, className, sizeof className);
  EXPECT_STREQ(className, "RichEdit20A");
  // Top to bottom: the pane, the splitter, the grid, the splitter, the pane.
  EXPECT_EQ(RectInParent(top).bottom - RectInParent(top).top, 37);
  EXPECT_EQ(RectInParent(splitter).top, RectInParent(top).bottom);
  EXPECT_EQ(RectInParent(splitter).bottom - RectInParent(splitter).top, 5);
  EXPECT_EQ(RectInParent(bottom).bottom - RectInParent(bottom).top, 50);
  EXPECT_GT(RectInParent(bottom).top, RectInParent(splitter).bottom);

  // The splitter's colour, its light line and its grip in the middle.
  RECT client{};
  ::GetClientRect(splitter, &client);
  win::MemoryCanvas canvas(client.right, client.bottom);
  ::SendMessageA(splitter, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_EQ(canvas.Pixel(2, 0), 0xF8F8F8u);
  EXPECT_EQ(canvas.Pixel(2, 3), 0xFEF5BCu);
  EXPECT_EQ(canvas.Pixel(client.right / 2, 3), 0x808080u);

  ::SendMessageA(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 2));
  ::SendMessageA(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 22));
  ::SendMessageA(splitter, WM_LBUTTONUP, 0, MAKELPARAM(100, 22));
  EXPECT_EQ(view_->RTOP->Height(), 57);
  EXPECT_EQ(RectInParent(top).bottom - RectInParent(top).top, 57);
  EXPECT_EQ(RectInParent(splitter).top, RectInParent(top).bottom);
  view_.reset();
  EXPECT_NE(host_.Read("UserMode.INI").find("SmartDataGridInternalPreview.TopText.Height.=57\r\n"),
            std::string::npos);
}

TEST_F(PreviewWindowTest, enter_follows_a_link_tab_walks_the_splitters_and_down_moves_one) {
  view_->SetCaption("Prüfung Vorschau Tasten");
  view_->SetBorderStyle(ui::BorderStyle::Single);
  view_->RTOP->SetText("Siehe http://example.com/a heute");
  view_->RBOTTOM->SetText("Unten");
  std::vector<std::string> clicks;
  view_->RTOP->OnHyperlinkClicked = [&](ui::RichEditWithLinks&, int, int, const std::string& text) {
    clicks.push_back(text);
  };
  view_->RTOP->SetFocus();
  const HWND top = windows_.HandleOf(*view_->RTOP);
  const HWND splitter1 = windows_.HandleOf(*view_->SplitterX1);
  const HWND grid = windows_.HandleOf(*view_->DataGridOrderControl);
  const HWND splitter2 = windows_.HandleOf(*view_->SplitterX2);
  const HWND bottom = windows_.HandleOf(*view_->RBOTTOM);
  ASSERT_TRUE(top && splitter1 && grid && splitter2 && bottom);
  std::vector<HWND> walked;
  std::size_t focusPixels = 0;
  int heightAfterDown = 0;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND window = d.WaitForWindow("Prüfung Vorschau Tasten");
      if (!window || !WindowDriver::WaitUntil([&] { return test::FocusIn(d.TestThread()) == top; }))
        return;
      // The caret in the link, off it, and in it again with a selection.
      for (const auto& [from, to] : {std::pair{10, 10}, std::pair{2, 2}, std::pair{8, 14}}) {
        ::PostMessageA(top, EM_SETSEL, from, to);
        WindowDriver::PostKey(top, VK_RETURN);
      }
      WindowDriver::Pause(200);
      const std::vector<unsigned> unfocused = test::PixelsOf(splitter1);
      for (int i = 0; i < 4; ++i) {
        HWND from = test::FocusIn(d.TestThread());
        WindowDriver::PostKey(from, VK_TAB);
        WindowDriver::WaitUntil([&] { return test::FocusIn(d.TestThread()) != from; }, 2000);
        walked.push_back(test::FocusIn(d.TestThread()));
        if (i == 0) {
          focusPixels = test::PixelsChanged(unfocused, test::PixelsOf(splitter1));
          WindowDriver::PostKey(splitter1, VK_DOWN);
          WindowDriver::PostKey(splitter1, VK_DOWN);
          WindowDriver::WaitUntil([&] { return RectHeight(top) == 57; }, 2000);
          heightAfterDown = RectHeight(top);
        }
      }
      ::PostMessageA(window, WM_CLOSE, 0, 0);
      d.WaitUntilHidden(window);
    });
    view_->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"http://example.com/a", "http://example.com/a"}));
  EXPECT_EQ(walked, (std::vector<HWND>{splitter1, grid, splitter2, bottom}));
  // The dotted rectangle along the 5-pixel splitter's edge.
  EXPECT_GT(focusPixels, 100u);
  EXPECT_EQ(heightAfterDown, 57);  // two steps of 10 from 37
  EXPECT_EQ(view_->RTOP->Height(), 57);
  view_.reset();
  EXPECT_NE(host_.Read("UserMode.INI").find("SmartDataGridInternalPreview.TopText.Height.=57\r\n"),
            std::string::npos);
}

// The module embeds the view hidden and never shows it: its grid, panes and
// splitters get no windows until it is shown, and then stand where the
// model put them.
TEST(PreviewEmbedded, the_hidden_view_gets_its_windows_only_when_shown) {
  test::TempHost host;
  test::ModuleResources resources;
  win::Win32WindowSystem windows{resources.Get()};
  ui::ScopedWindowSystem current{windows};
  auto form = ui::Form::Create<TFFunction1>(nullptr);
  TFSmartDataGridView& view = *form->FGridView;
  ASSERT_EQ(view.Parent(), form.get());
  ASSERT_FALSE(view.Visible());
  for (const ui::Control* child : view.Children())
    EXPECT_EQ(windows.HandleOf(*child), nullptr) << child->Name();

  view.SetVisible(true);
  for (const ui::Control* child : view.Children()) {
    HWND window = windows.HandleOf(*child);
    ASSERT_TRUE(window) << child->Name();
    EXPECT_EQ(::GetParent(window), windows.HandleOf(view)) << child->Name();
    const RECT r = RectInParent(window);
    EXPECT_EQ(r.top, child->Top()) << child->Name();
    EXPECT_EQ(r.bottom - r.top, child->Height()) << child->Name();
  }
}

}  // namespace
}  // namespace vc
