// The order-line grid's window under Wine follows what the program writes
// into the grid, without waiting for a paint for another reason: the
// window is shown and painted, then each change is made and the window's
// own pixels are read once the pending messages (its paints among them)
// have been handled.
#include <gtest/gtest.h>

#include <memory>

#include "core/grid/order_line_grid.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"
#include "tests/win32/module_files.h"
#include "tests/win32/order_grid_form.h"

namespace vc {
namespace {

constexpr int kName = 4, kPrice = 9;

class RepaintForm : public test::OrderGridForm {
 public:
  explicit RepaintForm(ui::Component* owner)
      : OrderGridForm(owner, "Prüfung Neuzeichnen", Columns::Widened) {}
};

// What the grid's window shows now, as 0x00RRGGBB.
class ShownPixels {
 public:
  explicit ShownPixels(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    canvas_ = std::make_unique<win::MemoryCanvas>(client.right, client.bottom);
    win::WindowDc shown(window);
    ::BitBlt(canvas_->Dc(), 0, 0, client.right, client.bottom, shown.Dc(), 0, 0, SRCCOPY);
  }
  unsigned At(int x, int y) const { return canvas_->Pixel(x, y); }
  // Pixels in the rectangle far from white: drawn text.
  int DarkIn(const TRect& r) const {
    int dark = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if ((At(x, y) & 0x808080u) == 0) ++dark;
    return dark;
  }

 private:
  std::unique_ptr<win::MemoryCanvas> canvas_;
};

TEST(grid_repaint_window, what_the_program_writes_shows_at_once) {
  test::ModuleResources resources;
  win::Win32WindowSystem windows(resources.Get());
  ui::ScopedWindowSystem current(windows);
  auto form = ui::Form::Create<RepaintForm>(nullptr);
  TDataGrid& grid = form->Control->Grid;
  grid.SetRowCount(3);
  grid.UseSecondLine = true;
  grid.SetRowHeights(1, 40);  // room for a second line
  grid.MoveCursor(3, 2);      // the highlighted cell out of the way
  form->SetVisible(true);
  HWND window = windows.HandleOf(*form->Control);
  ASSERT_TRUE(window);
  const auto settle = [&] {
    for (int i = 0; i < 3; ++i) windows.ProcessMessages();
  };
  settle();
  const TRect name = grid.CellRect(kName, 2), price = grid.CellRect(kPrice, 2);
  const int nameX = name.Left + name.Width() / 2, nameY = name.Top + 5;
  ASSERT_EQ(ShownPixels(window).At(nameX, nameY), 0xFFFFFFu);
  ASSERT_EQ(ShownPixels(window).At(price.Left, price.Top + 5), 0xFFFFFFu);
  ASSERT_EQ(ShownPixels(window).DarkIn(grid.SecondLineRect(1)), 0);

  // A column's colour.
  grid.Columns()[kName].SetColor(clLime);
  settle();
  EXPECT_EQ(ShownPixels(window).At(nameX, nameY), 0x00FF00u);

  // A cell written while loading shows (its thin frame) when the load ends.
  grid.BeginLoading();
  grid.SetCells(kPrice, 2, "7.50");
  grid.EndLoading(false);
  settle();
  EXPECT_EQ(ShownPixels(window).At(price.Left, price.Top + 5), 0xF2F1F3u);

  // A cleared row.
  grid.Rows(2).Clear();
  settle();
  EXPECT_EQ(ShownPixels(window).At(price.Left, price.Top + 5), 0xFFFFFFu);

  // A cell written.
  grid.SetCells(kPrice, 2, "8.00");
  settle();
  EXPECT_EQ(ShownPixels(window).At(price.Left, price.Top + 5), 0xF2F1F3u);

  // A second line.
  grid.SetCells(kSecondLineColumn, 1, "Lieferung frei Haus");
  settle();
  EXPECT_GT(ShownPixels(window).DarkIn(grid.SecondLineRect(1)), 20);
}

}  // namespace
}  // namespace vc
