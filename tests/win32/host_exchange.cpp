#include "tests/win32/host_exchange.h"

#include <algorithm>
#include <cstring>

#include "core/base/strings.h"
#include "core/host/map_stream.h"
#include "tests/support/temp_host.h"

namespace vc::test {

HostExchange::HostExchange(const ExchangeTable& table) : name_(UniqueMapName("vcardmod-dll")) {
  mapping_ = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                  DWORD(kExchangeMapSize), name_.c_str());
  view_ = mapping_ ? static_cast<char*>(::MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 0)) : nullptr;
  if (!view_) return;
  const std::string text = SaveExchangeTable(table);
  std::memset(view_, 0, kExchangeMapSize);
  std::memcpy(view_, text.data(), std::min<std::size_t>(text.size(), kExchangeMapSize));
}

HostExchange::~HostExchange() {
  if (view_) ::UnmapViewOfFile(view_);
  if (mapping_) ::CloseHandle(mapping_);
}

std::string HostExchange::Bytes() const { return std::string(view_, kExchangeMapSize); }

ExchangeTable HostExchange::Table() const {
  ExchangeTable table;
  LoadExchangeTable(table, view_, kExchangeMapSize);
  return table;
}

ExchangeTable HostTable(const std::vector<std::string>& helper) {
  ExchangeTable t;
  t.Append();
  t.SetIdent(std::string("CPID"));
  t.SetValueB(std::string("42"));
  t.Append();
  t.SetIdent(std::string("Helper"));
  t.SetValueA(JoinLinesCrLf(helper));
  return t;
}

std::vector<std::string> HelperLines(const std::string& line45) {
  std::vector<std::string> lines(46);
  lines[1] = "1";
  lines[45] = line45;
  return lines;
}

}  // namespace vc::test
