#pragma once
// The HTML-lite markup of the framework's texts: "<B>" and "</B>" switch
// bold, "<U>" and "</U>" underline (a label's shortcut letter), "<BR>" breaks the line, "<A HREF="target">" ... "</A>" marks a link
// (its first double-quoted value is the target). Tag names ignore letter
// case. A "<" always starts a tag, which ends at the next ">" (or at the end
// of the text); tags the framework does not use are skipped, never shown.
// The entities "&lt;", "&gt;", "&amp;", "&quot;" and "&nbsp;" stand for
// "<", ">", "&", a double quote and a blank; any other "&" is text.
//
// Line breaks (CR, LF) in the text are no breaks: the label joins the lines
// of its text without a separator, so they are dropped here.
//
// The parser reads any bytes: it never throws, runs in one pass, and its
// output never holds more characters than its input.
#include <string>
#include <vector>

namespace vc {

struct MarkupPiece {
  enum class Kind { Text, LineBreak };
  Kind kind = Kind::Text;
  std::string text;  // Text only; never empty
  bool bold = false;
  bool underline = false;
  int link = -1;  // index into MarkupDocument::links, -1 outside links
};

struct MarkupDocument {
  // Text pieces in order; neighbours of the same style are merged.
  std::vector<MarkupPiece> pieces;
  // Link targets, one per anchor, in the order of the anchors.
  std::vector<std::string> links;
};

MarkupDocument ParseMarkup(const std::string& text);

}  // namespace vc
