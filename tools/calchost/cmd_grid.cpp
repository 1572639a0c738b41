// calchost grid: an order-line stream (or the DATA of a table text) in the
// order-line grid, in a window of its own on Windows; the user looks and
// edits, and what the grid holds when the window closes is written to OUT.
// Natively there is no window: scripted actions edit, then it closes.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/strings.h"
#include "core/host/value_compression.h"
#include "core/platform/platform.h"
#include "tools/calchost/commands.h"
#include "tools/calchost/grid_viewer_form.h"
#include "tools/calchost/grid_windows.h"
#include "tools/calchost/help_option.h"
#include "tools/calchost/host_table.h"
#include "tools/calchost/option_reader.h"
#include "tools/calchost/separator_scope.h"

namespace calchost {

namespace {

// Printed for --help and after each argument error, which returns 2.
const char kGridUsage[] =
    "usage: calchost grid FILE [--compressed] [--read-only] [--out OUT]\n"
    "                          [--decimal-separator C] [--bookmark ROW]...\n"
    "                          [--do ACTION]...\n"
    "Shows the order lines of FILE in the order-line grid in a window of its own:\n"
    "an order-line stream as the host writes it into DATA, or a table text whose\n"
    "DATA it takes (unpacked when the table's CANCOMPRESS is \"1\"). Second lines\n"
    "are kept. When the window closes, the grid's order lines are written to OUT.\n"
    "  --compressed          FILE is a packed stream; OUT is written packed\n"
    "  --read-only           the grid's read-only mode: look, but change nothing\n"
    "  --out OUT             where the order lines go on closing\n"
    "  --bookmark ROW        marks order line ROW (from 1) as a host's bookmark does\n"
    "  --decimal-separator C the system's decimal separator (default: the user's)\n"
    "  --do ACTION           (native, where no window opens) a scripted user action,\n"
    "                        in order: key:NAME (ENTER, ESC, F2, F8, UP, DOWN, LEFT,\n"
    "                        RIGHT, HOME, END, TAB, INSERT, DELETE, BACK, a letter or a\n"
    "                        code, with CTRL+, SHIFT+ or ALT+ before it), chars:TEXT (typed\n"
    "                        into the grid), close\n";

// separator stays 0 when no decimal separator is given. bookmarks hold order lines from 1, in the
// order given.
struct GridOptions {
  std::string file, out;
  bool compressed = false, readOnly = false;
  char separator = 0;
  std::vector<int> bookmarks;
  std::vector<std::string> actions;
};

// Reports every error as std::invalid_argument, which RunGrid turns into exit code 2.
GridOptions ParseGridOptions(const Args& args) {
  GridOptions o;
  auto value = [&](std::size_t& i) -> const std::string& { return OptionValue(args, i); };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--compressed") o.compressed = true;
    else if (a == "--read-only") o.readOnly = true;
    else if (a == "--out") o.out = value(i);
    else if (a == "--do") o.actions.push_back(value(i));
    else if (a == "--bookmark") {
      int row = 0;
      // Rejects 0 and negatives; whether the row exists is checked only after loading.
      if (!vc::TryParseInt(value(i), row, false) || row < 1)
        throw std::invalid_argument("--bookmark takes an order line from 1");
      o.bookmarks.push_back(row);
    }
    else TakeSeparatorOrFile(args, i, o.separator, o.file);
  }
  // Rejects a run without FILE even when every option was valid.
  if (o.file.empty()) throw std::invalid_argument("no FILE");
  return o;
}

}  // namespace

int RunGrid(const Args& args) {
  if (PrintedHelp(args, kGridUsage)) return 0;
  GridOptions o;
  try {
    o = ParseGridOptions(args);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "calchost grid: %s\n%s", e.what(), kGridUsage);
    return 2;
  }
  // Stays in force until RunGrid returns, covering the load, the window and the save.
  SeparatorScope separator(o.separator);
  const std::string stream = ReadOrderLinesFile(o.file, o.compressed);

  std::string saved;
  // saved is captured by reference and filled only inside this call.
  WithGridWindows(o.actions, [&] {
    auto form = vc::ui::Form::Create<GridViewerForm>(
        nullptr, vc::ExtractFileName(o.file) + " - calchost grid");
    vc::TDataGrid& grid = form->Grid->Grid;
    grid.BeginLoading();
    grid.LoadFromStream(stream);
    grid.EndLoading(false);
    // After the load, which empties the bookmarks.
    for (int row : o.bookmarks)
      if (row < grid.RowCount()) grid.Bookmarks().Add(row);
    // Applied after loading and bookmarking, so read-only mode limits only what the user does.
    if (o.readOnly) grid.SetGridReadOnly(true);
    // Returns once the window closes; only then is the grid saved.
    form->ShowModal();
    grid.SaveToStream(saved);
  });
  // Packs OUT exactly when FILE was read as packed.
  if (o.compressed) saved = vc::CompressStream(saved);
  // Without --out the edits are dropped. A failed write is thrown as std::runtime_error instead of
  // returning an exit code.
  if (!o.out.empty() && !vc::CurrentPlatform().WriteFile(o.out, saved))
    throw std::runtime_error("cannot write " + o.out);
  return 0;
}

}  // namespace calchost
