#include "tools/calchost/host_table.h"

#include <stdexcept>

#include "core/grid/order_line_stream.h"
#include "core/host/value_compression.h"
#include "core/platform/platform.h"

namespace calchost {

bool TableAllowsCompression(const vc::ExchangeTable& table) {
  bool allowed = false;
  for (const vc::ExchangeRow& row : table.Rows())
    if (row.ident == "CANCOMPRESS") allowed = row.valueB == "1";
  return allowed;
}

std::string OrderLinesOfFile(const std::string& bytes, bool compressed) {
  const std::string plain = compressed ? vc::DecompressStream(bytes) : bytes;
  const std::size_t start = plain.find_first_not_of(" \t\r\n");
  const std::string marker = std::string("\"") + vc::kDataDefStart;
  if (start != std::string::npos && plain.compare(start, marker.size(), marker) == 0) return plain;
  vc::ExchangeTable table;
  vc::LoadExchangeTable(table, bytes);
  if (!table.Locate("DATA")) return plain;
  const std::string data = table.ValueA();
  return TableAllowsCompression(table) ? vc::DecompressStream(data) : data;
}

std::string ReadOrderLinesFile(const std::string& path, bool compressed) {
  std::string bytes;
  if (!vc::CurrentPlatform().ReadFile(path, bytes)) throw std::runtime_error("cannot read " + path);
  return OrderLinesOfFile(bytes, compressed);
}

}  // namespace calchost
