#pragma once
// HTML-lite markup read the simple way, until the framework's own layout
// draws labels: "<B>" and "</B>" switch bold, "<BR>" breaks the line, the
// common entities become their characters, every other tag is dropped.
// Never throws; an unclosed "<" drops the rest of the text.
#include <string>
#include <vector>

namespace vc::win {

struct MarkupRun {
  std::string text;        // Windows-1252; empty for a line break
  bool bold = false;
  bool lineBreak = false;  // this run is a line break
};

std::vector<MarkupRun> SplitMarkup(const std::string& html);
// The text without tags: line breaks become CR LF.
std::string MarkupToPlainText(const std::string& html);

}  // namespace vc::win
