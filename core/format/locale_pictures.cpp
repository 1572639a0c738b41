/*
 * Turns Windows locale pictures into FormatDateTime masks. A date picture is copied character by
 * character, with quoted text kept in its quotes, era letters dropped and other letters wrapped in
 * double quotes. The time format is assembled from three flags.
 */
#include "core/format/locale_pictures.h"

#include <cctype>

namespace vc {

std::string DateFormatFromLocale(const std::string& picture) {
  std::string out;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (c == '\'') {  // a quoted text passes whole, quotes and all
      const std::size_t end = picture.find('\'', i + 1);
      const std::size_t stop = end == std::string::npos ? picture.size() : end + 1;
      out.append(picture, i, stop - i);
      i = stop - 1;
      continue;
    }
    const char lower = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == 'g') continue;
    if (lower == 'd' || lower == 'm' || lower == 'y' || !std::isalpha(static_cast<unsigned char>(c))) {
      out += c;
    } else {
      out += '"';
      out += c;
      out += '"';
    }
  }
  return out;
}

std::string TimeFormatFromLocale(bool clock24, bool leadingZero, bool withSeconds) {
  std::string format = leadingZero ? "hh:nn" : "h:nn";
  if (withSeconds) format += ":ss";
  // ampm makes FormatDateTime use a 12-hour clock and the settings' AM and PM texts.
  if (!clock24) format += " AMPM";
  return format;
}

}  // namespace vc
