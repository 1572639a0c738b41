#pragma once
// The host's side of one exchange, as a host program does it: a named
// mapping of 1,000,000 bytes made with CreateFileMappingA, the table text
// at offset 0 and NUL bytes after it.
#include "shell/win32/win32_api.h"

#include <string>
#include <vector>

#include "core/host/exchange_table.h"

namespace vc::test {

class HostExchange {
 public:
  explicit HostExchange(const ExchangeTable& table);
  ~HostExchange();
  HostExchange(const HostExchange&) = delete;
  HostExchange& operator=(const HostExchange&) = delete;

  bool Ready() const { return view_ != nullptr; }
  const std::string& Name() const { return name_; }
  // All 1,000,000 bytes as they are now.
  std::string Bytes() const;
  // The table the map holds now.
  ExchangeTable Table() const;

 private:
  std::string name_;
  HANDLE mapping_ = nullptr;
  char* view_ = nullptr;
};

// A host's table: CPID "42" and the address lines under Helper.
ExchangeTable HostTable(const std::vector<std::string>& helper);
// 46 address lines: line 1 "1" (work to do), line 45 a card for the module
// to import by itself, or empty.
std::vector<std::string> HelperLines(const std::string& line45 = "");

}  // namespace vc::test
