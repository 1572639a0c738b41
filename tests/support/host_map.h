#pragma once
// The host's side of one exchange in a test: a real named mapping of the
// exchange map's size, written as a host writes it and read back after the
// module ran.
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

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
