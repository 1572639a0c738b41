#pragma once
// A window with the order-line grid, run by the headless window system:
// the tests press keys and type as a user would, then read the cells and
// the order-line stream. Numbers use the German marks.
#include <string>
#include <vector>

#include "core/grid/data_grid.h"
#include "core/grid/order_line_grid.h"
#include "core/platform/platform.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"
#include "core/ui/headless_window_system.h"

namespace vc::test {

class GridForm : public ui::Form {
 public:
  explicit GridForm(ui::Component* owner) : Form(owner, "TGridForm", "GridForm") {
    SetBounds(0, 0, 640, 400);
    Control = new ui::DataGridControl(this, "DataGridOrder");
    Control->SetParent(this);
    Control->SetBounds(0, 0, 640, 400);
    ConfigureOrderLineGrid(Control->Grid);
    Control->Grid.SetClientSize(640, 400);
  }
  ui::DataGridControl* Control;  // owned by the form
};

class GridHarness {
 public:
  GridHarness() : platform_(DefaultPlatform()) {
    TFormatSettings german;
    german.DecimalSeparator = ',';
    german.ThousandSeparator = '.';
    platform_.SetFormatSettings(german);
    SetPlatform(&platform_);
  }
  ~GridHarness() { SetPlatform(nullptr); }

  TDataGrid& Grid() { return form->Control->Grid; }
  ui::DataGridControl& Control() { return *form->Control; }

  // Rows of order lines, each as the marker, "Pos." and so on.
  void Load(const std::vector<std::vector<std::string>>& rows) {
    TDataGrid& grid = Grid();
    grid.SetRowCount(int(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c) grid.SetCells(int(c), int(r) + 1, rows[r][c]);
  }

  // The user works in the window: the grid has the focus, the actions run,
  // then the window is closed.
  void Run(const std::vector<ui::UserAction>& actions) {
    form->SetActiveControl(&Control());
    for (const ui::UserAction& action : actions) windows.Queue(action);
    form->ShowModal();
  }

  // The row lines of the saved stream (the lines after the title line).
  std::vector<std::string> SavedRows() {
    std::string stream;
    Grid().SaveToStream(stream);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < stream.size()) {
      const std::size_t end = stream.find("\r\n", start);
      lines.push_back(stream.substr(start, end - start));
      start = end + 2;
    }
    const std::size_t header = std::size_t(Grid().ColCount()) + 4;
    return std::vector<std::string>(lines.begin() + std::ptrdiff_t(header), lines.end());
  }

  ui::HeadlessWindowSystem windows;
  ui::ScopedWindowSystem scope{windows};
  ui::Owned<GridForm> form = ui::Form::Create<GridForm>(nullptr);

 private:
  OverridingPlatform platform_;
};

inline ui::UserAction Key(int key) { return ui::UserAction::Press(key); }
inline ui::UserAction CtrlKey(int key) {
  ui::ShiftState ctrl;
  ctrl.ctrl = true;
  return ui::UserAction::Press(key, ctrl);
}
inline ui::UserAction Type(const std::string& text) { return ui::UserAction::TypeChars(text); }

}  // namespace vc::test
