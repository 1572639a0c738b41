// Any text: the links found lie inside it, in order and apart, hold no
// blank, and a release over any range reports a range of the text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ui/rich_edit.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int cpMin = input.ConsumeIntegral<int>();
  const int cpMax = input.ConsumeIntegral<int>();
  const std::string text = input.ConsumeRemainingBytesAsString();

  int end = 0;
  for (const vc::ui::TextLink& link : vc::ui::DetectTextLinks(text)) {
    Check(link.cpMin >= end && link.cpMin < link.cpMax && link.cpMax <= int(text.size()));
    for (int i = link.cpMin; i < link.cpMax; ++i) Check(!IsBlank(text[std::size_t(i)]));
    end = link.cpMax;
  }

  vc::ui::RichEditWithLinks pane(nullptr, "RTOP");
  pane.SetText(text);
  int reportedMin = -1, reportedMax = -1;
  std::string reported;
  pane.OnHyperlinkClicked = [&](vc::ui::RichEditWithLinks&, int from, int to, const std::string& link) {
    reportedMin = from;
    reportedMax = to;
    reported = link;
  };
  if (pane.LinkReleased(cpMin, cpMax)) {
    Check(0 <= reportedMin && reportedMin <= reportedMax && reportedMax <= int(text.size()));
    Check(reported == text.substr(std::size_t(reportedMin), std::size_t(reportedMax - reportedMin)));
  }
  pane.ClickAt(cpMin);
  return 0;
}
