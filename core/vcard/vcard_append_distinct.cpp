#include "core/vcard/vcard_append_distinct.h"

#include <string_view>

namespace vc {

namespace {

constexpr std::string_view kSeparator = " * ";

// Whether one of the values of `collected` (or, for a value that holds the
// separator, a run of as many values) is `value`. A part of a value is not:
// a fax "0711 1234" after "0711 12345" is another number.
bool HoldsWholeValue(std::string_view collected, std::string_view value) {
  std::size_t separatorsInValue = 0;
  for (std::size_t at = value.find(kSeparator); at != std::string_view::npos;
       at = value.find(kSeparator, at + kSeparator.size()))
    ++separatorsInValue;
  std::size_t start = 0;
  for (;;) {
    // The run of values from `start`, as many as the value holds. Where too
    // few are left it reaches to the end and holds fewer separators than
    // the value, so it cannot equal it.
    const std::size_t firstEnd = collected.find(kSeparator, start);
    std::size_t end = firstEnd;
    for (std::size_t k = 0; k < separatorsInValue && end != std::string_view::npos; ++k)
      end = collected.find(kSeparator, end + kSeparator.size());
    const std::size_t length = end == std::string_view::npos ? std::string_view::npos : end - start;
    if (collected.substr(start, length) == value) return true;
    if (firstEnd == std::string_view::npos) return false;
    start = firstEnd + kSeparator.size();
  }
}

}  // namespace

void AppendDistinct(const std::string& value, std::string& collected) {
  // An empty value would only leave a dangling " * " behind.
  if (value.empty() || (!collected.empty() && HoldsWholeValue(collected, value))) return;
  if (!collected.empty()) collected += kSeparator;
  collected += value;
}

void AppendDistinctWithin(const std::string& value, std::string& collected, std::size_t bound) {
  if (collected.empty() || collected.size() + kSeparator.size() + value.size() <= bound)
    AppendDistinct(value, collected);
}

}  // namespace vc
