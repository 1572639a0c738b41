// The marked text: the system's rich-edit control (Riched20.dll, held
// loaded while the window lives), read-only, scrolling down, each mark on a
// light yellow ground and bold. The model's line ends are single "\n" and
// the control counts "\r\n" as one character, so the model's positions are
// the control's. It answers a screen reader itself, named by its label, the
// marked pieces in its description.
#include "shell/win32/win32_api.h"

#include <commctrl.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "core/ui/accessibility/text_field_accessible.h"
#include "core/ui/marked_text.h"
#include "shell/win32/accessible_object.h"
#include "shell/win32/accessible_subclass.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/unique_any.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

constexpr COLORREF kMarkBackground = RGB(255, 232, 120);

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

class MarkedTextWindow : public ControlWindow {
 public:
  MarkedTextWindow(Win32WindowSystem& system, ui::MarkedText& text)
      : ControlWindow(system, text),
        text_(&text),
        library_(::LoadLibraryA("riched20.dll")),
        accessibility_(*this, std::make_unique<ui::TextFieldAccessible>(text)) {}
  // The control goes before its library can.
  ~MarkedTextWindow() override {
    if (!Handle() || !::IsWindow(Handle())) return;
    ::DestroyWindow(Handle());
  }

 protected:
  const char* WindowClass() const override { return RICHEDIT_CLASSA; }
  DWORD Style() const override {
    return WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY |
           ES_NOHIDESEL | (text_->TabStop() ? WS_TABSTOP : 0u);
  }
  DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }
  bool ShowsCaption() const override { return false; }

  void SyncContent() override {
    subclass_.Attach(Handle());
    if (shownText_ == text_->Text() && shownMarks_ == text_->Marks()) return;
    shownText_ = text_->Text();
    shownMarks_ = text_->Marks();
    ::SendMessageA(Handle(), EM_SETBKGNDCOLOR, 0, RGB(255, 255, 255));
    ::SetWindowTextA(Handle(), WithCrLf(shownText_).c_str());
    CHARFORMAT2A mark{};
    mark.cbSize = sizeof(mark);
    mark.dwMask = CFM_BACKCOLOR | CFM_BOLD;
    mark.dwEffects = CFE_BOLD;
    mark.crBackColor = kMarkBackground;
    for (const ui::TextMark& m : shownMarks_) {
      CHARRANGE range{m.start, m.start + m.length};
      ::SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
      ::SendMessageA(Handle(), EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&mark));
    }
    CHARRANGE start{0, 0};
    ::SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&start));
    ::SendMessageA(Handle(), EM_SCROLLCARET, 0, 0);
  }

 private:
  ui::MarkedText* text_;  // not owned
  unique_hmodule library_;  // keeps the control's class registered
  ControlAccessibility accessibility_;
  AccessibleSubclass subclass_{accessibility_};
  std::string shownText_;
  std::vector<ui::TextMark> shownMarks_;
};

}  // namespace

std::unique_ptr<ControlWindow> MakeMarkedTextWindow(Win32WindowSystem& system, ui::MarkedText& text) {
  return std::make_unique<MarkedTextWindow>(system, text);
}

}  // namespace vc::win
