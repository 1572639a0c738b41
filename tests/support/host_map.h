#pragma once
// The host's side of one exchange in a test: a real named mapping of the
// exchange map's size, written as a host writes it and read back after the
// module ran.
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/strings.h"
#include "core/host/exchange_table.h"
#include "core/host/map_stream.h"
#include "tests/support/temp_host.h"

namespace vc::test {

class HostMap {
 public:
  void Write(const std::string& text) {
    const std::size_t size = kExchangeMapSize;
    if (text.size() > size) throw std::length_error("the table text does not fit the map");
    map_ = std::make_unique<HostMapping>(UniqueMapName("map"), size);
    std::memcpy(map_->Data(), text.data(), text.size());
  }
  void Write(const ExchangeTable& table) { Write(SaveExchangeTable(table)); }
  const std::string& Name() const { return map_->Name(); }
  std::string Bytes() const { return std::string(map_->Data(), map_->Size()); }
  ExchangeTable Table() const {
    ExchangeTable table;
    LoadExchangeTable(table, map_->Data(), map_->Size());
    return table;
  }

 private:
  std::unique_ptr<HostMapping> map_;
};

// A host's table: CPID "42" and the address lines under Helper.
inline ExchangeTable HostTable(const std::vector<std::string>& helper) {
  ExchangeTable t;
  t.Append();
  t.SetIdent(std::string("CPID"));
  t.SetValueB(std::string("42"));
  t.Append();
  t.SetIdent(std::string("Helper"));
  t.SetValueA(JoinLinesCrLf(helper));
  return t;
}

// 46 address lines: line 1 "1" (work to do; "0" for none), line 45 a card
// for the module to import by itself, or empty.
inline std::vector<std::string> HelperLines(const std::string& line45 = "",
                                            const std::string& line1 = "1") {
  std::vector<std::string> lines(46);
  lines[1] = line1;
  lines[45] = line45;
  return lines;
}

// A table of Ident / ValueB rows.
inline ExchangeTable TableOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
  ExchangeTable table;
  for (const auto& [ident, valueB] : rows) {
    table.Append();
    table.SetIdent(std::string(ident));
    table.SetValueB(std::string(valueB));
  }
  return table;
}

}  // namespace vc::test
