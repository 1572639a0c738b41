// calchost normalize IN OUT: the table text of IN written again as the
// module writes it.
#include <iostream>
#include <string>

#include "core/host/exchange_table.h"
#include "core/platform/platform.h"
#include "tools/calchost/commands.h"

namespace calchost {

namespace {

const char kNormalizeUsage[] =
    "usage: calchost normalize IN OUT\n"
    "Loads the exchange table text in IN (a map dump may end in NUL bytes) and\n"
    "writes it to OUT in the form the module writes: the header \"Ident\",\n"
    "\"ValueA\", \"ValueB\", one line per row, CR LF line ends, no padding.\n";

}  // namespace

int RunNormalize(const Args& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kNormalizeUsage;
    return 0;
  }
  if (args.size() != 2) {
    std::cerr << kNormalizeUsage;
    return 2;
  }
  std::string text;
  if (!vc::DefaultPlatform().ReadFile(args[0], text)) {
    std::cerr << "calchost normalize: cannot read " << args[0] << "\n";
    return 1;
  }
  vc::ExchangeTable table;
  vc::LoadExchangeTable(table, text);
  if (!vc::DefaultPlatform().WriteFile(args[1], vc::SaveExchangeTable(table))) {
    std::cerr << "calchost normalize: cannot write " << args[1] << "\n";
    return 1;
  }
  return 0;
}

}  // namespace calchost
