#pragma once
// What a host hands the module in tests of whole calls: a table whose
// address lines name a card for the module to import by itself, and the
// four target lines of UserMode.INI that let it do so.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/base/strings.h"
#include "core/host/exchange_table.h"
#include "tests/support/host_map.h"

namespace vc::test {

// The rows (Ident, ValueB), then DATA holding orderLines, then Helper of 46
// address lines: line 1 "1" (work to do) and line 45 the card's path.
inline ExchangeTable AutoImportTable(
    const std::string& card, const std::string& orderLines,
    std::initializer_list<std::pair<const char*, const char*>> rows) {
  ExchangeTable table = TableOf(rows);
  table.Append();
  table.SetIdent(std::string("DATA"));
  table.SetValueA(orderLines);
  std::vector<std::string> helper(46);
  helper[1] = "1";
  helper[45] = card;
  table.Append();
  table.SetIdent(std::string("Helper"));
  table.SetValueA(JoinLinesCrLf(helper));
  return table;
}

// UserMode.INI with the four target lines (indexes 0 to 19) chosen.
inline std::string TargetSettings(int tel, int cell, int fax, int email) {
  return "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=" + std::to_string(tel) +
         "\r\nVCard.Plugin.cell.Fieldnumber=" + std::to_string(cell) +
         "\r\nVCard.Plugin.FaxNum.Fieldnumber=" + std::to_string(fax) +
         "\r\nVCard.Plugin.email.Fieldnumber=" + std::to_string(email) + "\r\n\r\n";
}

}  // namespace vc::test
