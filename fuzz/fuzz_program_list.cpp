// The program list "OpenFileEx.txt": any bytes load; the written form is
// stable; a stored entry reads back as itself and replaces at most one line
// or adds one, leaving every other line as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/base/strings.h"
#include "core/links/program_list.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string ext = input.ConsumeRandomLengthString(16);
  const std::string program = input.ConsumeRandomLengthString(64);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  vc::ProgramList list = vc::ProgramList::FromText(bytes);
  const std::string loaded = list.Text();
  Check(vc::ProgramList::FromText(loaded).Text() == loaded);
  list.Find(ext);

  const std::vector<std::string> before = vc::SplitLines(loaded);
  if (!list.Set(ext, program)) {
    Check(list.Text() == loaded);
    return 0;
  }
  Check(list.Find(ext) == vc::Trim(program));
  const std::vector<std::string> after = vc::SplitLines(list.Text());
  Check(after.size() == before.size() || after.size() == before.size() + 1);
  std::size_t changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  Check(changed + (after.size() - before.size()) <= 1);
  return 0;
}
