/*
 * Lays an HTML-lite label's markup out inside its bevels and border and, when auto sizing allows,
 * resizes the label to the text on each paint. Paint stores the layout that LinkAt, CursorAt and
 * MouseDown read, so those answer from the last paint, and MouseDown paints first if none has run.
 * FollowLabelLink passes link targets to the opener set by SetLabelLinkOpener, and PaintHtmlLabel
 * gives any HtmlLabel its layout.
 */
#include "core/ui/sb_html_label.h"

#include <algorithm>

#include "core/base/strings.h"
#include "core/ui/markup/markup_parser.h"
#include "core/ui/window_system.h"

namespace vc {

namespace {

// What the auto size adds to the text's extent.
constexpr int kAutoSizeExtra = 6;

}  // namespace

TSBHTM::TSBHTM(Component* owner, std::string name) : HtmlLabel(owner, std::move(name), "TSBHTM") {
  AddAncestor("TSBHTM");
  Publish("AutoSizing", [this] { return std::int64_t(autoSizing_); },
          [this](std::int64_t v) { SetAutoSizing(v != 0); });
  Publish("AutoSizeType", [this] { return std::int64_t(autoSizeType_); },
          [this](std::int64_t v) {
            // Values outside 0..2 are ignored, and the current type stays as it is.
            if (v >= 0 && v <= 2) SetAutoSizeType(ui::AutoSizeType(v));
          });
  Publish("BevelInner", [this] { return std::int64_t(bevelInner_); },
          [this](std::int64_t v) { SetBevelInner(int(v)); });
  Publish("BevelOuter", [this] { return std::int64_t(bevelOuter_); },
          [this](std::int64_t v) { SetBevelOuter(int(v)); });
  Publish("BevelWidth", [this] { return std::int64_t(bevelWidth_); },
          [this](std::int64_t v) { SetBevelWidth(int(v)); });
  Publish("BorderWidth", [this] { return std::int64_t(BorderWidth); },
          [this](std::int64_t v) { SetBorderWidth(int(v)); });
}

void TSBHTM::SetAutoSizing(bool on) {
  autoSizing_ = on;
  if (!on) return;
  const ui::Align align = GetAlign();
  // Labels with no alignment or with Client alignment keep their size until a paint fits them.
  if (align == ui::Align::Left || align == ui::Align::Right) SetWidth(kAutoSizeExtra);
  else if (align == ui::Align::Top || align == ui::Align::Bottom) SetHeight(kAutoSizeExtra);
}

void TSBHTM::SetAutoSizeType(ui::AutoSizeType type) {
  autoSizeType_ = type;
  SetAutoSizing(autoSizing_);
}

void TSBHTM::SetBevelInner(int cut) {
  bevelInner_ = cut;
  Changed();
}

void TSBHTM::SetBevelOuter(int cut) {
  bevelOuter_ = cut;
  Changed();
}

void TSBHTM::SetBevelWidth(int width) {
  bevelWidth_ = width;
  Changed();
}

void TSBHTM::SetBorderWidth(int width) {
  BorderWidth = width;
  Changed();
}

int TSBHTM::TextOrigin() const {
  // Odd values from a scheme or a caller must not turn the text area inside
  // out.
  const int bevel = std::clamp(bevelWidth_, 0, 1000);
  // Each bevel that is not 0 takes one bevel width, then the border is added: a bevel width of 2
  // with both bevels set and BorderWidth 1 gives 2 + 2 + 1 = 5.
  return (bevelOuter_ != 0 ? bevel : 0) + (bevelInner_ != 0 ? bevel : 0) +
         std::clamp(BorderWidth, 0, 1000);
}

bool TSBHTM::GrowsVertically() const {
  const ui::Align align = GetAlign();
  return autoSizing_ && autoSizeType_ != ui::AutoSizeType::Horizontal &&
         (align == ui::Align::None || align == ui::Align::Top || align == ui::Align::Bottom);
}

bool TSBHTM::GrowsHorizontally() const {
  const ui::Align align = GetAlign();
  return autoSizing_ && autoSizeType_ != ui::AutoSizeType::Vertical &&
         (align == ui::Align::None || align == ui::Align::Left || align == ui::Align::Right);
}

const MarkupLayout& TSBHTM::Paint(TextMeasurer& measurer) {
  const int origin = TextOrigin();
  // A direction that may grow is not wrapped: the label follows the text.
  const int wrapWidth = GrowsHorizontally() ? kNoWrap : std::max(0, Width() - 2 * origin);
  layout_ = LayoutMarkup(ParseMarkup(HTMLText()), GetFont(), wrapWidth, measurer);
  layout_.Offset(origin, origin);
  painted_ = true;
  // The size is only set when it differs, so a paint whose text already fits leaves the label
  // untouched.
  if (GrowsVertically() && Height() != layout_.height + kAutoSizeExtra)
    SetHeight(layout_.height + kAutoSizeExtra);
  if (GrowsHorizontally() && Width() != layout_.width + kAutoSizeExtra)
    SetWidth(layout_.width + kAutoSizeExtra);
  return layout_;
}

const MarkupLayout& TSBHTM::Paint() {
  WindowSystemMeasurer measurer(ui::CurrentWindowSystem());
  return Paint(measurer);
}

int TSBHTM::LinkAt(int x, int y) const { return layout_.LinkAt(x, y); }

int TSBHTM::CursorAt(int x, int y) const {
  return LinkAt(x, y) >= 0 ? ui::crHandPoint : ui::crDefault;
}

void TSBHTM::MouseDown(int x, int y) {
  HtmlLabel::MouseDown(x, y);
  // LinkAt needs a layout, so a click on a label that was never painted lays it out first.
  if (!painted_) Paint();
  // The layout's links are the text's, in the same order: a click and a
  // key follow a link the same way.
  FollowLink(LinkAt(x, y));
}

namespace {

// Set once when the library starts, before any label exists.
LabelLinkOpener labelLinkOpener = nullptr;

}  // namespace

bool FollowLabelLink(const std::string& target) {
  if (target.find("://") == std::string::npos && target.find("mailto:") == std::string::npos)
    return false;
  std::string path = target;
  const std::size_t file = UpperAscii(path).find("FILE://");
  if (file != std::string::npos) path.erase(file, 7);
  // A missing opener and a failed open both end in the beep and false.
  if (labelLinkOpener && labelLinkOpener(path)) return true;
  ui::CurrentWindowSystem().Beep();
  return false;
}

void SetLabelLinkOpener(LabelLinkOpener opener) { labelLinkOpener = opener; }

MarkupLayout PaintHtmlLabel(ui::HtmlLabel& label, TextMeasurer& measurer) {
  // A TSBHTM paints itself, auto size included, and its stored layout is returned as a copy.
  if (auto* own = dynamic_cast<TSBHTM*>(&label)) return own->Paint(measurer);
  // A plain label has no bevels, so only its clamped border offsets and narrows the text.
  const int origin = std::clamp(label.BorderWidth, 0, 1000);
  MarkupLayout layout = LayoutMarkup(ParseMarkup(label.HTMLText()), label.GetFont(),
                                     std::max(0, label.Width() - 2 * origin), measurer);
  layout.Offset(origin, origin);
  return layout;
}

}  // namespace vc
