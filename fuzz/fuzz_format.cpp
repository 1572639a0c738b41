// Format masks are outside input (a column's EditMask and DisplayMask come
// with the host's column settings): any mask formats any number and date
// without failing, its output stays bounded by the mask, and any text is
// read as a date or refused.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/base/error.h"
#include "core/format/format_date_time.h"
#include "core/format/format_float.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  vc::TFormatSettings settings;
  if (data[8] & 1) {
    settings.DecimalSeparator = ',';
    settings.ThousandSeparator = '.';
    settings.DateSeparator = '.';
    settings.ShortDateFormat = "dd.mm.yyyy";
  }
  const std::string mask(reinterpret_cast<const char*>(data) + 9, size - 9);
  const std::size_t bound = 64 * mask.size() + 64;

  Check(vc::FormatFloat(mask, value, settings).size() <= bound);
  try {
    Check(vc::FormatDateTime(mask, value, settings).size() <= bound);
  } catch (const vc::Error&) {
    // a value outside the calendar
  }
  vc::TDateTime parsed = 0;
  if (vc::TryStrToDateTime(mask, parsed, settings, 2026))
    Check(vc::FormatDateTime("c", parsed, settings).size() <= 64);
  return 0;
}
