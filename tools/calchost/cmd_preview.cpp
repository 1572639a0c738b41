// calchost preview: the module's preview view with the order lines of a
// stream (or of a table's DATA) in its read-only grid and texts in its two
// panes, whose links open as the module opens them. On Windows it is a
// window of its own; natively the view runs headless: it prints the links
// of its panes, clicks where it is told (printing what the link would
// open) and plays scripted actions.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/strings.h"
#include "core/links/system_shell.h"
#include "core/platform/platform.h"
#include "module/forms/smart_data_grid_view.h"
#include "tools/calchost/commands.h"
#include "tools/calchost/dry_run_shell.h"
#include "tools/calchost/grid_windows.h"
#include "tools/calchost/help_option.h"
#include "tools/calchost/host_table.h"
#include "tools/calchost/option_reader.h"
#include "tools/calchost/separator_scope.h"

namespace calchost {

namespace {

const char kPreviewUsage[] =
    "usage: calchost preview FILE [--top TEXT] [--bottom TEXT] [--compressed]\n"
    "                             [--decimal-separator C] [--click PANE:N]...\n"
    "                             [--do ACTION]...\n"
    "Shows the module's preview view: the order lines of FILE (an order-line stream\n"
    "as the host writes it into DATA, or a table text whose DATA it takes) in its\n"
    "read-only grid between two text panes. Links in the panes' texts open as the\n"
    "module opens them. Nothing is written back.\n"
    "  --top TEXT            the text of the upper pane\n"
    "  --bottom TEXT         the text of the lower pane\n"
    "  --compressed          FILE is a packed stream\n"
    "  --decimal-separator C the system's decimal separator (default: the user's)\n"
    "  --click PANE:N        (native) a click on character N (from 0) of the pane\n"
    "                        top or bottom; what a link there opens is printed\n"
    "  --do ACTION           (native) a scripted user action, as for calchost grid\n"
    "Natively the view runs without a window: it prints each pane's links as\n"
    "  top link: FROM-TO TEXT\n"
    "and opens nothing.\n";

struct Click {
  bool top = true;
  int at = 0;
};

struct PreviewOptions {
  std::string file, top, bottom;
  bool compressed = false;
  char separator = 0;
  std::vector<Click> clicks;
  std::vector<std::string> actions;
};

Click ParseClick(const std::string& text) {
  Click click;
  const std::size_t colon = text.find(':');
  const std::string pane = text.substr(0, colon);
  if (colon == std::string::npos || (pane != "top" && pane != "bottom") ||
      !vc::TryParseInt(text.substr(colon + 1), click.at, false) || click.at < 0)
    throw std::invalid_argument("--click takes top:N or bottom:N");
  click.top = pane == "top";
  return click;
}

PreviewOptions ParsePreviewOptions(const Args& args) {
  PreviewOptions o;
  auto value = [&](std::size_t& i) -> const std::string& { return OptionValue(args, i); };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--compressed") o.compressed = true;
    else if (a == "--top") o.top = value(i);
    else if (a == "--bottom") o.bottom = value(i);
    else if (a == "--do") o.actions.push_back(value(i));
    else if (a == "--click") o.clicks.push_back(ParseClick(value(i)));
    else TakeSeparatorOrFile(args, i, o.separator, o.file);
  }
  if (o.file.empty()) throw std::invalid_argument("no FILE");
  return o;
}

// The view in a window of its own, with a caption to find it by, made so
// before its window is built. The user may size it: the panes keep their
// heights and the columns are fitted again.
class PreviewViewer : public vc::TFSmartDataGridView {
 public:
  PreviewViewer(vc::ui::Component* owner, const std::string& caption) : TFSmartDataGridView(owner) {
    SetCaption(caption);
    SetBorderStyle(vc::ui::BorderStyle::Sizeable);
    SetPosition(vc::ui::Position::ScreenCenter);
    SetBounds(0, 0, 720, 420);
  }
};

#ifndef _WIN32
void PrintLinks(const char* pane, const vc::ui::RichEditWithLinks& edit) {
  for (const vc::ui::TextLink& link : vc::ui::DetectTextLinks(edit.Text()))
    std::printf("%s link: %d-%d %s\n", pane, link.cpMin, link.cpMax,
                edit.Text().substr(std::size_t(link.cpMin), std::size_t(link.cpMax - link.cpMin)).c_str());
}
#endif

}  // namespace

int RunPreview(const Args& args) {
  if (PrintedHelp(args, kPreviewUsage)) return 0;
  PreviewOptions o;
  try {
    o = ParsePreviewOptions(args);
#ifdef _WIN32
    if (!o.clicks.empty()) throw std::invalid_argument("--click works in the native calchost only");
#endif
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "calchost preview: %s\n%s", e.what(), kPreviewUsage);
    return 2;
  }
  SeparatorScope separator(o.separator);
  const std::string stream = ReadOrderLinesFile(o.file, o.compressed);

  WithGridWindows(o.actions, [&] {
    auto view = vc::ui::Form::Create<PreviewViewer>(nullptr, vc::ExtractFileName(o.file) +
                                                                  " - calchost preview");
    vc::TDataGrid& grid = view->DataGridOrder();
    grid.BeginLoading();
    grid.LoadFromStream(stream);
    grid.EndLoading(false);
    view->RTOP->SetText(o.top);
    view->RBOTTOM->SetText(o.bottom);
    view->FormResize();  // the columns fit the lines loaded
    view->SetActiveControl(view->DataGridOrderControl);
#ifndef _WIN32
    PrintLinks("top", *view->RTOP);
    PrintLinks("bottom", *view->RBOTTOM);
    DryRunShell shell(vc::CurrentSystemShell());
    vc::ScopedSystemShell shellScope(shell);
    for (const Click& click : o.clicks) {
      vc::ui::RichEditWithLinks& pane = click.top ? *view->RTOP : *view->RBOTTOM;
      if (!pane.ClickAt(click.at)) std::printf("no link at %s:%d\n", click.top ? "top" : "bottom", click.at);
    }
    std::fflush(stdout);
#endif
    view->ShowModal();
  });
  return 0;
}

}  // namespace calchost
