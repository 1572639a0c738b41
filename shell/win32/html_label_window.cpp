// HTML labels: the text laid out by the framework's markup layout
// (core/ui/sb_html_label.h) and drawn run by run; the framework's own
// label (TSBHTM) adds its bevels and may size itself to its text as it is
// painted. Mouse presses and the cursor over the label go to the label,
// which follows its links; a label whose link the keyboard is on draws the
// focus rectangle around it while it has the focus. The window's text is
// the label's plain text, so that a screen reader (or a test) can read it.
#include <string>

#include "core/ui/accessibility/html_label_accessible.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/markup/markup_parser.h"
#include "core/ui/sb_html_label.h"
#include "shell/win32/accessible_object.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/cursors.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

std::string PlainText(const std::string& html) {
  std::string text;
  for (const MarkupPiece& piece : ParseMarkup(html).pieces)
    text += piece.kind == MarkupPiece::Kind::LineBreak ? std::string("\r\n") : piece.text;
  return text;
}

class HtmlLabelWindow : public ControlWindow {
 public:
  HtmlLabelWindow(Win32WindowSystem& system, ui::HtmlLabel& label)
      : ControlWindow(system, label),
        label_(&label),
        measurer_(system),
        accessibility_(*this, std::make_unique<ui::HtmlLabelAccessible>(label, &measurer_)) {}

  bool DrawnOnParent() const override { return true; }
  ControlAccessibility* Accessibility() override { return &accessibility_; }

  void PaintContent(HDC dc, const RECT& rect) override {
    FillSolid(dc, rect, ToColorRef(label_->GetColor()));
    WindowSystemMeasurer measurer(System());
    const MarkupLayout layout = PaintHtmlLabel(*label_, measurer);
    if (auto* own = dynamic_cast<TSBHTM*>(label_)) {
      RECT ring = rect;
      DrawBevel(dc, ring, own->BevelOuter(), own->BevelWidth());
      DrawBevel(dc, ring, own->BevelInner(), own->BevelWidth());
    }
    DrawLayout(dc, layout);
    if (::GetFocus() == Handle()) DrawLinkFocus(dc, layout, label_->FocusedLink());
  }

 protected:
  const char* WindowClass() const override { return kHtmlLabelClass; }
  std::string WindowText() const override { return PlainText(label_->HTMLText()); }

  // A screen reader hears of a new text; a label that announces its
  // changes (a count) is read out as a live region is.
  void SyncContent() override {
    // The keyboard moved to another link: the reader follows it.
    if (label_->FocusedLink() != spokenLink_) {
      spokenLink_ = label_->FocusedLink();
      if (spokenLink_ >= 0 && ::GetFocus() == Handle())
        accessibility_.Notify(EVENT_OBJECT_FOCUS, {spokenLink_});
    }
    const std::string name = ui::AccessibleLabelText(label_->HTMLText());
    if (name == spoken_) return;
    const bool first = !synced_;
    spoken_ = name;
    synced_ = true;
    if (first) return;
    accessibility_.Notify(EVENT_OBJECT_NAMECHANGE, {});
    if (label_->AnnounceChanges) accessibility_.AnnounceLive();
  }

  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN: {
        const int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
        auto press = [&] { label_->MouseDown(x, y); };
        if (ui::Form* form = label_->ParentForm())
          form->RunHandler(press);
        else
          press();
        result = 0;
        return true;
      }
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        // The focus rectangle comes and goes with the focus; arriving, the
        // reader hears of the link the keyboard is on.
        ::InvalidateRect(Handle(), nullptr, FALSE);
        if (message == WM_SETFOCUS && label_->FocusedLink() >= 0)
          accessibility_.Notify(EVENT_OBJECT_FOCUS, {label_->FocusedLink()});
        result = 0;
        return true;
      case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && !System().ApplyScreenCursor()) {
          POINT at{};
          ::GetCursorPos(&at);
          ::ScreenToClient(Handle(), &at);
          ::SetCursor(CursorForNumber(label_->CursorAt(at.x, at.y)));
          result = TRUE;
          return true;
        }
        break;
      default:
        break;
    }
    return ControlWindow::HandleMessage(message, wParam, lParam, result);
  }

 private:
  // The system's dotted focus rectangle around the link's text on each of
  // its lines, as the system's link control draws it.
  static void DrawLinkFocus(HDC dc, const MarkupLayout& layout, int link) {
    if (link < 0) return;
    for (const LayoutLine& line : layout.lines) {
      RECT around{};
      bool found = false;
      for (const LayoutRun& run : line.runs) {
        if (run.link != link) continue;
        const RECT r{run.left - 1, run.top, run.left + run.width + 1, run.top + run.height};
        if (found) ::UnionRect(&around, &around, &r);
        else around = r;
        found = true;
      }
      if (found) ::DrawFocusRect(dc, &around);
    }
  }

  void DrawLayout(HDC dc, const MarkupLayout& layout) {
    TFont normal = label_->GetFont();
    TFont bold = normal;
    bold.Style.Include(TFontStyle::fsBold);
    const HFONT fonts[2] = {System().FontFor(normal), System().FontFor(bold)};
    ScopedSelect keep(dc, fonts[0]);
    ::SetBkMode(dc, TRANSPARENT);
    for (const LayoutLine& line : layout.lines) {
      for (const LayoutRun& run : line.runs) {
        ::SelectObject(dc, fonts[run.bold ? 1 : 0]);
        const COLORREF colour = ToColorRef(run.IsLink() ? kLinkColor : normal.Color);
        ::SetTextColor(dc, colour);
        ::TextOutA(dc, run.left, run.top, run.text.c_str(), int(run.text.size()));
        if (run.IsLink() || run.underline) {
          TEXTMETRICA metrics{};
          ::GetTextMetricsA(dc, &metrics);
          const int under = run.top + metrics.tmAscent + 1;
          FillSolid(dc, RECT{run.left, under, run.left + run.width, under + 1}, colour);
        }
      }
    }
  }

  ui::HtmlLabel* label_;  // not owned
  WindowSystemMeasurer measurer_;
  ControlAccessibility accessibility_;
  std::string spoken_;
  bool synced_ = false;
  int spokenLink_ = -1;
};

}  // namespace

std::unique_ptr<ControlWindow> MakeHtmlLabelWindow(Win32WindowSystem& system,
                                                   ui::HtmlLabel& label) {
  return std::make_unique<HtmlLabelWindow>(system, label);
}

}  // namespace vc::win
