// calchost orderlines: what the host gets back in DATA after a commit. The
// order-line stream is loaded into the module's order-line grid and saved
// from it again.
#include <cstdio>
#include <string>
#include <vector>

#include "core/grid/data_grid.h"
#include "core/grid/order_line_grid.h"
#include "core/host/value_compression.h"
#include "core/platform/platform.h"
#include "tools/calchost/commands.h"
#include "tools/calchost/help_option.h"
#include "tools/calchost/separator_scope.h"

namespace calchost {

namespace {

const char kUsage[] =
    "usage: calchost orderlines IN OUT [--decimal-separator C] [--compressed]\n"
    "  Loads the order-line stream IN into the order-line grid as the module\n"
    "  holds it and writes what the grid saves to OUT.\n"
    "  --decimal-separator C  the system's decimal separator (default: the user's)\n"
    "  --compressed           IN is a compressed DATA value; OUT is written compressed\n";

struct Options {
  std::string in, out;
  char separator = 0;
  bool compressed = false;
};

// False (with a message) when the words are not a valid command line.
bool ParseOptions(const Args& args, Options& options) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--compressed") {
      options.compressed = true;
    } else if (arg == "--decimal-separator") {
      if (i + 1 == args.size() || args[i + 1].size() != 1) {
        std::fputs("calchost orderlines: --decimal-separator takes one character\n", stderr);
        return false;
      }
      options.separator = args[++i][0];
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "calchost orderlines: unknown option '%s'\n", arg.c_str());
      return false;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) {
    std::fputs(kUsage, stderr);
    return false;
  }
  options.in = files[0];
  options.out = files[1];
  return true;
}

}  // namespace

int RunOrderLines(const Args& args) {
  if (PrintedHelp(args, kUsage)) return 0;
  Options options;
  if (!ParseOptions(args, options)) return 2;

  SeparatorScope separator(options.separator);
  std::string input;
  if (!vc::CurrentPlatform().ReadFile(options.in, input)) {
    std::fprintf(stderr, "calchost orderlines: cannot read '%s'\n", options.in.c_str());
    return 1;
  }
  if (options.compressed) input = vc::DecompressStream(input);

  vc::TDataGrid grid;
  vc::ConfigureOrderLineGrid(grid);
  grid.ShowPlainMessage = [](const std::string& text) {
    std::fprintf(stderr, "calchost orderlines: %s\n", text.c_str());
  };
  // As the module loads DATA: bracketed, the load's own result unused.
  grid.BeginLoading();
  grid.LoadFromStream(input);
  grid.EndLoading(false);

  std::string output;
  grid.SaveToStream(output);
  if (options.compressed) output = vc::CompressStream(output);
  if (!vc::CurrentPlatform().WriteFile(options.out, output)) {
    std::fprintf(stderr, "calchost orderlines: cannot write '%s'\n", options.out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace calchost
