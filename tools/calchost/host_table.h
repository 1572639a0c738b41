#pragma once
// How calchost reads what a host wrote: whether a table allows compressed
// values, and the order lines a file holds.
#include <string>

#include "core/host/exchange_table.h"

namespace calchost {

// As the module reads it: the last CANCOMPRESS row decides, and only "1"
// switches compression on.
bool TableAllowsCompression(const vc::ExchangeTable& table);

// The order-line stream in a file's bytes: the bytes themselves when they
// begin with the stream's definition block, else the DATA value of the
// table text they hold (unpacked when the table allows compression), else
// the bytes as they are. compressed: the stream itself is packed.
std::string OrderLinesOfFile(const std::string& bytes, bool compressed);
// The same for the file at path; std::runtime_error when it cannot be read.
std::string ReadOrderLinesFile(const std::string& path, bool compressed);

}  // namespace calchost
