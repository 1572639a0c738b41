#pragma once
// The host's side of one exchange, as a host program does it: a named
// mapping of 1,000,000 bytes made with CreateFileMappingA, the table text
// at offset 0 and NUL bytes after it.
#include "shell/win32/win32_api.h"

#include <string>
#include <vector>

#include "core/host/exchange_table.h"
#include "shell/win32/unique_any.h"
#include "tests/support/host_map.h"

namespace vc::test {

class HostExchange {
 public:
  explicit HostExchange(const ExchangeTable& table);

  bool Ready() const { return bool(view_); }
  const std::string& Name() const { return name_; }
  // All 1,000,000 bytes as they are now.
  std::string Bytes() const;
  // The table the map holds now.
  ExchangeTable Table() const;

 private:
  const char* View() const { return static_cast<const char*>(view_.get()); }

  std::string name_;
  win::unique_handle mapping_;
  win::unique_view view_;  // unmapped before the mapping closes
};

}  // namespace vc::test
