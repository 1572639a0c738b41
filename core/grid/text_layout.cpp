#include "core/grid/text_layout.h"

#include <algorithm>

namespace vc {

namespace {

const char kEllipsis[] = "...";

std::string Shortened(std::string line, int width, const MeasureText& measure) {
  while (!line.empty() && measure(line + kEllipsis) > width) line.pop_back();
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + kEllipsis;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(start, end - start);
    // Whole paragraphs that fit cost one measurement.
    if (measure(paragraph) <= width) {
      lines.push_back(paragraph);
    } else {
      std::string line;
      std::size_t at = 0;
      while (at < paragraph.size()) {
        std::size_t wordEnd = paragraph.find(' ', at);
        if (wordEnd == std::string::npos) wordEnd = paragraph.size();
        const std::string word = paragraph.substr(at, wordEnd - at);
        const std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure(joined) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = joined;
        }
        at = wordEnd + 1;
      }
      lines.push_back(line);
    }
    if (end == text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> FitLines(std::vector<std::string> lines, int maxLines, int width,
                                  const MeasureText& measure, bool* cut) {
  bool wasCut = false;
  maxLines = std::max(1, maxLines);
  if (int(lines.size()) > maxLines) {
    lines.resize(std::size_t(maxLines));
    lines.back() = Shortened(lines.back(), width, measure);
    wasCut = true;
  }
  for (std::string& line : lines) {
    if (measure(line) > width) {
      line = Shortened(line, width, measure);
      wasCut = true;
    }
  }
  if (cut) *cut = wasCut;
  return lines;
}

}  // namespace vc
