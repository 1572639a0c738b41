/*
 * Builds a named, page-file-backed mapping holding the exchange table's text followed by NUL
 * bytes, then reads the whole map back as raw bytes or as a parsed table.
 */
#include "tests/win32/host_exchange.h"

#include <algorithm>
#include <cstring>

#include "core/host/map_stream.h"
#include "tests/support/temp_host.h"

namespace vc::test {

HostExchange::HostExchange(const ExchangeTable& table) : name_(UniqueMapName("vcardmod-dll")) {
  mapping_.reset(::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      DWORD(kExchangeMapSize), name_.c_str()));
  if (mapping_) view_.reset(::MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, 0));
  // If either the mapping or its view fails, the constructor stops here, and Ready() then reports
  // false.
  if (!view_) return;
  char* view = static_cast<char*>(view_.get());
  const std::string text = SaveExchangeTable(table);
  // Zeroing first leaves NULs after the text; text longer than kExchangeMapSize is cut at that
  // size.
  std::memset(view, 0, kExchangeMapSize);
  std::memcpy(view, text.data(), std::min<std::size_t>(text.size(), kExchangeMapSize));
}

std::string HostExchange::Bytes() const { return std::string(View(), kExchangeMapSize); }

ExchangeTable HostExchange::Table() const {
  ExchangeTable table;
  LoadExchangeTable(table, View(), kExchangeMapSize);
  return table;
}

}  // namespace vc::test
