// Any bytes load without a fault into the rows a plain reading of the same
// text gives (tests/support/plain_exchange_table.h: byte by byte, where the
// reader scans blocks), NUL bytes after them (a map's padding) change
// nothing, and what the writer makes of the rows reads back as the very
// same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/host/exchange_table.h"
#include "tests/support/plain_exchange_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vc::ExchangeTable table;
  vc::LoadExchangeTable(table, reinterpret_cast<const char*>(data), size);
  const std::vector<vc::ExchangeRow> plain =
      vc::test::PlainExchangeRows(std::string_view(reinterpret_cast<const char*>(data), size));
  if (plain.size() != table.RowCount()) std::abort();
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const vc::ExchangeRow& row = table.Row(i);
    if (row.ident != plain[i].ident || row.valueA != plain[i].valueA || row.valueB != plain[i].valueB)
      std::abort();
  }
  for (const vc::ExchangeRow& row : table.Rows()) {
    if (row.ident && (row.ident->size() > vc::kExchangeStringLimit ||
                      row.ident->find('\0') != std::string::npos))
      std::abort();
    if (row.valueB && (row.valueB->size() > vc::kExchangeStringLimit ||
                       row.valueB->find('\0') != std::string::npos))
      std::abort();
    if (row.valueA && row.valueA->empty()) std::abort();
  }

  const std::string text = vc::SaveExchangeTable(table);
  // The module reads a map only up to its padding.
  vc::ExchangeTable padded;
  vc::LoadExchangeTable(padded, std::string(reinterpret_cast<const char*>(data), size) +
                                    std::string(size % 7 + 1, '\0'));
  if (vc::SaveExchangeTable(padded) != text) std::abort();

  vc::ExchangeTable again;
  vc::LoadExchangeTable(again, text);
  if (again.RowCount() != table.RowCount()) std::abort();
  for (std::size_t i = 0; i < table.RowCount(); ++i) {
    const vc::ExchangeRow& a = table.Row(i);
    const vc::ExchangeRow& b = again.Row(i);
    if (a.ident != b.ident || a.valueA != b.valueA || a.valueB != b.valueB) std::abort();
  }
  if (vc::SaveExchangeTable(again) != text) std::abort();
  return 0;
}
