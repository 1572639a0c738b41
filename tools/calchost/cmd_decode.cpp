// calchost decode FILE: shows the rows of a table text as it stands in a
// map, NUL padding included.
#include <iostream>
#include <string>

#include "core/base/strings.h"
#include "core/host/exchange_table.h"
#include "core/host/value_compression.h"
#include "core/platform/platform.h"
#include "tools/calchost/commands.h"
#include "tools/calchost/print_data_value.h"

namespace calchost {

namespace {

// Shown on stdout for help and on stderr, with exit 2, for a wrong argument count.
const char kDecodeUsage[] =
    "usage: calchost decode FILE\n"
    "Prints every row of the exchange table text in FILE (a map dump may end in\n"
    "NUL bytes): Ident and ValueB as quoted text, ValueA with its length. Helper\n"
    "shows as numbered address lines, DATA as order lines, decompressed first\n"
    "when the table has CANCOMPRESS \"1\". A null value prints as null, an empty\n"
    "one as \"\".\n";

// As the module reads it: the last CANCOMPRESS row decides, and only "1"
// switches compression on.
bool TableAllowsCompression(const vc::ExchangeTable& table) {
  // Example: rows CANCOMPRESS "1" and then CANCOMPRESS "0" give false; with no such row it stays
  // false.
  bool allowed = false;
  for (const vc::ExchangeRow& row : table.Rows())
    if (row.ident == "CANCOMPRESS") allowed = row.valueB == "1";
  return allowed;
}

// Separates a missing value, printed bare as null, from an empty one, which ReadableText renders.
std::string ShownString(const std::optional<std::string>& value) {
  return value ? ReadableText(*value) : "null";
}

// Only exactly 1 takes the singular: "0 bytes", "1 byte", "2 bytes".
std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string ByteCount(std::size_t size) { return Count(size, "byte", "bytes"); }

void PrintValueA(std::ostream& out, const vc::ExchangeRow& row, bool compressed) {
  out << "  ValueA  ";
  if (!row.valueA) {
    out << "null\n";
    return;
  }
  const std::string& stored = *row.valueA;
  // Helper reports its byte count, its line count and then each line numbered under a four-space
  // indent.
  if (row.ident == "Helper") {
    out << ByteCount(stored.size()) << ", " << Count(vc::SplitLines(stored).size(), "line", "lines")
        << "\n";
    PrintNumberedLines(out, stored, "    ");
  } else if (row.ident == "DATA") {
    std::string orderLines = stored;
    out << ByteCount(stored.size());
    // Only tables whose CANCOMPRESS is "1" are unpacked; otherwise DATA prints as stored.
    if (compressed) {
      try {
        orderLines = vc::DecompressStream(stored);
      } catch (const vc::CompressionError& e) {
        // A stream that fails to unpack shows the error, and no order lines print for this row.
        out << " compressed, not unpacked: " << e.what() << "\n";
        return;
      }
      // An unchanged result is reported as not compressed rather than as unpacked.
      if (orderLines == stored)
        out << ", not compressed although CANCOMPRESS is \"1\"";
      else
        out << " compressed, " << ByteCount(orderLines.size()) << " unpacked";
    }
    out << "\n";
    PrintDataValue(out, orderLines);
  } else {
    // Any other ident shows its byte count and the readable text on one line.
    out << ByteCount(stored.size()) << "  " << ReadableText(stored) << "\n";
  }
}

}  // namespace

void PrintDecodedTable(const std::string& tableText) {
  vc::ExchangeTable table;
  vc::LoadExchangeTable(table, tableText);
  // Decided once for the whole table, before any row is printed.
  const bool compressed = TableAllowsCompression(table);

  std::ostream& out = std::cout;
  out << Count(table.RowCount(), "row", "rows") << (compressed ? ", DATA compressed" : "")
      << "\n";
  for (std::size_t i = 0; i < table.RowCount(); ++i) {
    const vc::ExchangeRow& row = table.Row(i);
    // Rows are numbered from 1 in the output, though the index i starts at 0.
    out << "row " << i + 1 << "\n";
    out << "  Ident   " << ShownString(row.ident) << "\n";
    out << "  ValueB  " << ShownString(row.valueB) << "\n";
    PrintValueA(out, row, compressed);
  }
  out.flush();
}

int RunDecode(const Args& args) {
  // Help is recognised only as the sole argument.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kDecodeUsage;
    return 0;
  }
  if (args.size() != 1) {
    std::cerr << kDecodeUsage;
    return 2;
  }
  std::string text;
  if (!vc::DefaultPlatform().ReadFile(args[0], text)) {
    std::cerr << "calchost decode: cannot read " << args[0] << "\n";
    return 1;
  }
  PrintDecodedTable(text);
  // Exit 1 when any write to std::cout has failed.
  return std::cout ? 0 : 1;
}

}  // namespace calchost
