#pragma once
// TSBHTM: the framework's label for HTML-lite texts (the message box's
// text). It word-wraps its text to its width, sizes itself to the text on
// every paint when AutoSizing is on, shows the hand cursor over links and
// follows a clicked link.
//
// For a window system that draws labels:
//   WM_PAINT of any HtmlLabel:  MarkupLayout layout = PaintHtmlLabel(label, measurer);
//     then draw every run of layout.lines as described in markup_layout.h
//     (positions are label client coordinates; for a TSBHTM the paint may
//     first change the label's size, as the auto size rules say).
//   WM_SETCURSOR / mouse move:  label.CursorAt(x, y)
//   WM_LBUTTONDOWN (any button): label.MouseDown(x, y)
// Bevels (BevelInner, BevelOuter: 0 none, 1 lowered, 2 raised, 3 space) are
// drawn at the edge, each BevelWidth wide; the text starts inside them and
// inside BorderWidth (TextOrigin()).
#include <functional>
#include <string>

#include "core/ui/html_label.h"
#include "core/ui/markup/markup_layout.h"
#include "core/ui/markup/text_measurer.h"

namespace vc {

class TSBHTM : public ui::HtmlLabel {
 public:
  explicit TSBHTM(Component* owner, std::string name = std::string());

  bool AutoSizing() const { return autoSizing_; }
  // Switching it on sets the width of a left- or right-aligned label, or the
  // height of a top- or bottom-aligned one, to 6 until the next paint.
  void SetAutoSizing(bool on);
  ui::AutoSizeType GetAutoSizeType() const { return autoSizeType_; }
  // Re-applies AutoSizing.
  void SetAutoSizeType(ui::AutoSizeType type);

  int BevelInner() const { return bevelInner_; }
  int BevelOuter() const { return bevelOuter_; }
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelInner(int cut);
  void SetBevelOuter(int cut);
  void SetBevelWidth(int width);
  void SetBorderWidth(int width);
  // Distance of the text from the label's left and top edge.
  int TextOrigin() const;

  // Lays the text out and, with AutoSizing, fits the label's size to it:
  // a direction that may grow is not wrapped or clipped; the height (or
  // width) becomes the text's + 6 pixels. Returns the layout to draw, in
  // label coordinates; it stays valid until the next paint. The overload
  // without a measurer measures through the window system in use.
  const MarkupLayout& Paint(TextMeasurer& measurer);
  const MarkupLayout& Paint();
  // The layout of the last paint.
  const MarkupLayout& Layout() const { return layout_; }

  // The link under a point (label coordinates) of the last paint, or -1.
  int LinkAt(int x, int y) const;
  // crHandPoint over a link, crDefault elsewhere.
  int CursorAt(int x, int y) const override;
  // Follows the link under the point (FollowLabelLink) and fires
  // OnLinkOpened when it was opened. A label never painted is painted first.
  void MouseDown(int x, int y) override;

 private:
  bool GrowsVertically() const;
  bool GrowsHorizontally() const;

  bool autoSizing_ = false;
  ui::AutoSizeType autoSizeType_ = ui::AutoSizeType::Vertical;
  int bevelInner_ = 0;
  int bevelOuter_ = 0;
  int bevelWidth_ = 1;
  bool painted_ = false;
  MarkupLayout layout_;
};

// Opens what a label's link names; true when it was opened. The link
// opener of the services is installed when the library starts
// (StartLibraryServices); the window framework itself opens nothing.
using LabelLinkOpener = bool (*)(const std::string& path);
void SetLabelLinkOpener(LabelLinkOpener opener);

// Follows a link target of a label: only a target that contains "://" or
// "mailto:" is followed; the first "file://" (any case) is removed and the
// installed opener opens the rest. True when it was opened; a failure, or
// no opener installed, sounds the warning beep. Nothing happens (false, no
// beep) for any other target.
bool FollowLabelLink(const std::string& target);

// The layout of any HTML label as it is drawn now: a TSBHTM is painted
// (auto size included); a plain label lays its text out inside BorderWidth.
MarkupLayout PaintHtmlLabel(ui::HtmlLabel& label, TextMeasurer& measurer);

}  // namespace vc
