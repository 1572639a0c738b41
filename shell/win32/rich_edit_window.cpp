// The rich-text panes: the system's rich-edit control (Riched20.dll, held
// loaded while the window lives), read-only as the model says, with its
// address detection on and link notifications added to its event mask. A
// left-button release on a link goes to the model with the link's text and
// the selection as the control holds them (its positions count a line end
// as one character, the model's text as two). Protected text stays
// changeable: the control asks before changing it (EN_PROTECTED) and is
// always told yes. Page Up, Page Down and End reach the control, and the
// model hears of them once it handled them. Enter with the caret or the
// selection on a link follows the link as a click does.
#include "shell/win32/win32_api.h"

#include <commctrl.h>
#include <richedit.h>

#include <string>

#include "core/ui/form.h"
#include "core/ui/rich_edit.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/rich_edit_ole_callback.h"
#include "shell/win32/unique_any.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

std::string TextRange(HWND window, LONG from, LONG to) {
  if (to <= from) return std::string();
  std::string text(std::size_t(to - from) + 1, '\0');
  TEXTRANGEA range{};
  range.chrg.cpMin = from;
  range.chrg.cpMax = to;
  range.lpstrText = &text[0];
  text.resize(std::size_t(::SendMessageA(window, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
  return text;
}

std::string WindowTextOf(HWND window) {
  std::string text(std::size_t(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(::GetWindowTextA(window, &text[0], int(text.size()))));
  return text;
}

class RichEditWindow : public ControlWindow {
 public:
  RichEditWindow(Win32WindowSystem& system, ui::RichEditWithLinks& edit)
      : ControlWindow(system, edit), edit_(&edit), library_(::LoadLibraryA("riched20.dll")) {}
  // The control goes before its library can.
  ~RichEditWindow() override {
    if (!Handle() || !::IsWindow(Handle())) return;
    if (subclassed_) ::RemoveWindowSubclass(Handle(), &AfterControl, 0);
    CloseEmbeddedObjects(Handle());
    ::DestroyWindow(Handle());
  }

  bool OnNotify(const NMHDR& header, LRESULT& result) override {
    if (header.code == EN_PROTECTED) {  // 0 lets the change through
      result = ui::RichEditWithLinks::AllowProtectedChange() ? 0 : 1;
      return true;
    }
    if (header.code != EN_LINK) return false;
    const auto& link = reinterpret_cast<const ENLINK&>(header);
    if (link.msg != WM_LBUTTONUP || !edit_->OnHyperlinkClicked) return false;
    const std::string text = TextRange(Handle(), link.chrg.cpMin, link.chrg.cpMax);
    CHARRANGE selection{};
    ::SendMessageA(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    const std::string selected = TextRange(Handle(), selection.cpMin, selection.cpMax);
    RunUserInput([&] { edit_->LinkReleased(link.chrg.cpMin, link.chrg.cpMax, text, selected); });
    result = 0;
    return true;
  }

 protected:
  const char* WindowClass() const override { return RICHEDIT_CLASSA; }
  DWORD Style() const override {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL;
    if (edit_->ReadOnly) style |= ES_READONLY;
    if (edit_->TabStop()) style |= WS_TABSTOP;
    if (edit_->ScrollBars == ui::ScrollStyle::Vertical || edit_->ScrollBars == ui::ScrollStyle::Both)
      style |= WS_VSCROLL;
    if (edit_->ScrollBars == ui::ScrollStyle::Horizontal || edit_->ScrollBars == ui::ScrollStyle::Both)
      style |= WS_HSCROLL | ES_AUTOHSCROLL;
    return style;
  }
  DWORD ExStyle() const override { return edit_->Border ? WS_EX_CLIENTEDGE : 0; }
  bool ShowsCaption() const override { return false; }

  void SyncContent() override {
    if (!subclassed_) {
      subclassed_ = ::SetWindowSubclass(Handle(), &AfterControl, 0, reinterpret_cast<DWORD_PTR>(this));
      edit_->SetRealControl(true);
    }
    ::SendMessageA(Handle(), EM_AUTOURLDETECT, TRUE, 0);
    const LRESULT mask = ::SendMessageA(Handle(), EM_GETEVENTMASK, 0, 0);
    ::SendMessageA(Handle(), EM_SETEVENTMASK, 0, mask | ENM_LINK | ENM_PROTECTED);
    ::SendMessageA(Handle(), EM_SETREADONLY, edit_->ReadOnly, 0);
    ::SendMessageA(Handle(), EM_SETBKGNDCOLOR, 0, ToColorRef(edit_->GetColor()));
    // A change of either setting gives the control a new callback (the
    // model counts it as a new window).
    if (edit_->WindowRecreations() != oleSettingsSeen_ || !oleReady_) {
      oleSettingsSeen_ = edit_->WindowRecreations();
      oleReady_ = true;
      if (edit_->AllowObjects())
        InstallOleCallback(Handle(), edit_->OLEDragDrop(), System().ApplicationTitle(),
                           [this](bool active) { ObjectActivated(active); });
      else
        ::SendMessageA(Handle(), EM_SETOLECALLBACK, 0, 0);
    }
    if (WindowTextOf(Handle()) != edit_->Text()) {
      CloseEmbeddedObjects(Handle());  // before the text they stand in goes
      ::SetWindowTextA(Handle(), edit_->Text().c_str());
    }
  }

 private:
  // An object shown in place makes the pane its form's active control;
  // when it ends, the keyboard comes back to the pane.
  void ObjectActivated(bool active) {
    if (!active) {
      ::SetFocus(Handle());
      return;
    }
    RunUserInput([this] {
      if (ui::Form* form = edit_->ParentForm()) form->SetActiveControl(edit_);
    });
  }

  // Enter on a link: the control's text and selection, in the control's
  // own character positions, go to the model, which decides whether a link
  // is there; true when it followed one.
  bool FollowLinkAtSelection() {
    GETTEXTLENGTHEX count{GTL_NUMCHARS, CP_ACP};  // a line end counts one
    const LONG length =
        LONG(::SendMessageA(Handle(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&count), 0));
    const std::string text = TextRange(Handle(), 0, length);
    CHARRANGE selection{};
    ::SendMessageA(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    bool followed = false;
    RunUserInput([&] {
      followed = edit_->FollowLinkAtSelection(text, int(selection.cpMin), int(selection.cpMax));
    });
    return followed;
  }

  // Runs the control's own handling, then tells the model of a block key.
  // Enter on a link follows it instead of reaching the control.
  static LRESULT CALLBACK AfterControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR data) {
    if (message == WM_KEYDOWN && wParam == VK_RETURN && ::GetKeyState(VK_CONTROL) >= 0 &&
        ::GetKeyState(VK_MENU) >= 0 &&
        reinterpret_cast<RichEditWindow*>(data)->FollowLinkAtSelection())
      return 0;
    const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_KEYDOWN && ui::RichEditWithLinks::IsBlockKey(int(wParam))) {
      auto* self = reinterpret_cast<RichEditWindow*>(data);
      self->RunUserInput([&] { self->edit_->BlockKeyHandled(int(wParam)); });
    }
    return result;
  }

  ui::RichEditWithLinks* edit_;  // not owned
  bool subclassed_ = false;
  bool oleReady_ = false;
  int oleSettingsSeen_ = 0;
  unique_hmodule library_;       // keeps the control's class registered
};

}  // namespace

std::unique_ptr<ControlWindow> MakeRichEditWindow(Win32WindowSystem& system,
                                                  ui::RichEditWithLinks& edit) {
  return std::make_unique<RichEditWindow>(system, edit);
}

}  // namespace vc::win
