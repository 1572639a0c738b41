// The preview view from the keyboard, on real windows under Wine: Enter
// with the caret on a link of a real rich-edit pane follows it, Tab walks
// pane, splitter, grid, splitter, pane, a focused splitter shows the
// focus rectangle, and Down moves it as a drag does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/forms/smart_data_grid_view.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"
#include "tests/support/temp_host.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::WindowDriver;

HWND FocusIn(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

int HeightInParent(HWND child) {
  RECT r{};
  ::GetWindowRect(child, &r);
  return r.bottom - r.top;
}

std::vector<unsigned> PixelsOf(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  win::MemoryCanvas canvas(client.right, client.bottom);
  ::SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  std::vector<unsigned> pixels;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) pixels.push_back(canvas.Pixel(x, y));
  return pixels;
}

class preview_keys_win32 : public ::testing::Test {
 protected:
  test::TempHost host_;
  test::ModuleResources resources_;
  win::Win32WindowSystem windows_{resources_.Get()};
  ui::ScopedWindowSystem current_{windows_};
  ui::Owned<TFSmartDataGridView> view_ = ui::Form::Create<TFSmartDataGridView>(nullptr);
};

TEST_F(preview_keys_win32, enter_follows_a_link_tab_walks_the_splitters_and_down_moves_one) {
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
      if (!window || !WindowDriver::WaitUntil([&] { return FocusIn(d.TestThread()) == top; }))
        return;
      // The caret in the link, off it, and in it again with a selection.
      for (const auto& [from, to] : {std::pair{10, 10}, std::pair{2, 2}, std::pair{8, 14}}) {
        ::PostMessageA(top, EM_SETSEL, from, to);
        WindowDriver::PostKey(top, VK_RETURN);
      }
      WindowDriver::Pause(200);
      const std::vector<unsigned> unfocused = PixelsOf(splitter1);
      for (int i = 0; i < 4; ++i) {
        HWND from = FocusIn(d.TestThread());
        WindowDriver::PostKey(from, VK_TAB);
        WindowDriver::WaitUntil([&] { return FocusIn(d.TestThread()) != from; }, 2000);
        walked.push_back(FocusIn(d.TestThread()));
        if (i == 0) {
          const std::vector<unsigned> focused = PixelsOf(splitter1);
          for (std::size_t p = 0; p < focused.size() && p < unfocused.size(); ++p)
            focusPixels += focused[p] != unfocused[p];
          WindowDriver::PostKey(splitter1, VK_DOWN);
          WindowDriver::PostKey(splitter1, VK_DOWN);
          WindowDriver::WaitUntil([&] { return HeightInParent(top) == 57; }, 2000);
          heightAfterDown = HeightInParent(top);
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

}  // namespace
}  // namespace vc
