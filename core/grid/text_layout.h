#pragma once
// Text laid out into a box as the grid draws it: word-wrapped at blanks and
// line breaks, as many lines as fit, and an ellipsis where text is cut.
#include <functional>
#include <string>
#include <vector>

namespace vc {

using MeasureText = std::function<int(const std::string&)>;

// The lines of text wrapped to width (a word wider than a line stands
// alone on its line). Every line break in the text starts a new line.
std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure);

// At most maxLines of the lines; when lines were dropped, or a line is
// wider than width, the last kept line (the wide line) ends in "..." and
// is shortened until it fits. `cut` tells whether anything was cut.
std::vector<std::string> FitLines(std::vector<std::string> lines, int maxLines, int width,
                                  const MeasureText& measure, bool* cut = nullptr);

}  // namespace vc
