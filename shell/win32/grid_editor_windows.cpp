#include "shell/win32/grid_editor_windows.h"

#include <commctrl.h>

#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"
#include "shell/win32/clipboard_text.h"
#include "shell/win32/control_window.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

constexpr int kEditorKinds = 5;
constexpr int kButtonWidth = 18;
// How far a pick list reaches below its cell when it drops down.
constexpr int kListHeight = 150;
constexpr UINT_PTR kSubclassId = 1;
// The character an edit control receives for Ctrl+V.
constexpr char kCtrlV = 0x16;

bool IsCombo(TInplaceEditorKind kind) { return kind == TInplaceEditorKind::ComboEdit; }

}  // namespace

GridEditorWindows::GridEditorWindows(Win32WindowSystem& system, ui::DataGridControl& control, HWND grid)
    : system_(system), control_(control), grid_(grid), slots_(kEditorKinds) {}

const TInplaceEdit* GridEditorWindows::Shown() const {
  const TInplaceEdit* editor = control_.Grid.ActiveEditor();
  return editor && editor->Visible ? editor : nullptr;
}

DWORD GridEditorWindows::StyleFor(const TInplaceEdit& editor) const {
  const DWORD base = WS_CHILD | WS_CLIPSIBLINGS;
  // A pick list keeps an edit field even where only the list may be
  // picked from: it shows a value the list lacks, and it is read-only then.
  if (IsCombo(editor.Kind())) return base | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
  DWORD style = base | ES_AUTOHSCROLL;
  if (editor.MultiLine()) style = base | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
  if (editor.Alignment == TAlignment::taRightJustify && !editor.MultiLine()) style |= ES_RIGHT;
  if (editor.Alignment == TAlignment::taCenter && !editor.MultiLine()) style |= ES_CENTER;
  return style;
}

HWND GridEditorWindows::Make(TInplaceEditorKind kind, DWORD style) {
  Slot& slot = SlotOf(kind);
  // The alignment and the list's kind are fixed when a control is made.
  if (slot.window && slot.style == style) return slot.window;
  if (slot.window) ::DestroyWindow(slot.window);
  slot.window = ::CreateWindowExA(0, IsCombo(kind) ? "COMBOBOX" : "EDIT", "", style, -1000, 0, 10, 10,
                                  grid_, nullptr, ThisModule(), nullptr);
  slot.style = style;
  if (!slot.window) return nullptr;
  ::SetWindowSubclass(slot.window, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  if (IsCombo(kind)) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (::GetComboBoxInfo(slot.window, &info) && info.hwndItem)
      ::SetWindowSubclass(info.hwndItem, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  }
  return slot.window;
}

void GridEditorWindows::Place(const TInplaceEdit& editor, HWND window) {
  const TRect& b = editor.Bounds;
  int width = b.Width(), height = b.Height();
  if (editor.Button == TEditorButton::Ellipsis) {
    width = std::max(1, width - kButtonWidth);
    ::SetWindowPos(button_, HWND_TOP, b.Left + width, b.Top, kButtonWidth, height,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
  } else if (button_) {
    ::ShowWindow(button_, SW_HIDE);
  }
  if (IsCombo(editor.Kind())) {
    // The closed box fills the cell; the list drops below it.
    ::SendMessageA(window, CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(std::max(1, height - 6)));
    height += kListHeight;
  }
  ::SetWindowPos(window, HWND_TOP, b.Left, b.Top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void GridEditorWindows::Fill(const TInplaceEdit& editor, HWND window) {
  syncing_ = true;
  const HFONT font = system_.FontFor(editor.Font);
  if (reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0)) != font) {
    ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // A pick list's field is a cell narrowed by the list's button: the
    // font's wide margins would leave "16 %" no room.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (IsCombo(editor.Kind()) && ::GetComboBoxInfo(window, &info) && info.hwndItem)
      ::SendMessageA(info.hwndItem, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
  }
  if (IsCombo(editor.Kind())) {
    const auto& combo = static_cast<const TI_InplaceComboEdit&>(editor);
    std::vector<std::string> shown;
    const int count = int(::SendMessageA(window, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      std::string item(std::size_t(::SendMessageA(window, CB_GETLBTEXTLEN, WPARAM(i), 0)) + 1, '\0');
      item.resize(std::size_t(::SendMessageA(window, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(&item[0]))));
      shown.push_back(item);
    }
    if (shown != combo.Items) {
      ::SendMessageA(window, CB_RESETCONTENT, 0, 0);
      for (const std::string& item : combo.Items)
        ::SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    if (combo.ItemIndex() >= 0) ::SendMessageA(window, CB_SETCURSEL, WPARAM(combo.ItemIndex()), 0);
    if (WindowTextOf(window) != combo.Text()) ::SetWindowTextA(window, combo.Text().c_str());
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (::GetComboBoxInfo(window, &info) && info.hwndItem)
      ::SendMessageA(info.hwndItem, EM_SETREADONLY, !combo.Modifiable(), 0);
  } else {
    ::SendMessageA(window, EM_SETREADONLY, editor.ReadOnly, 0);
    ::SendMessageA(window, EM_LIMITTEXT, WPARAM(editor.MaxLength), 0);
    if (WindowTextOf(window) != editor.Text()) ::SetWindowTextA(window, editor.Text().c_str());
  }
  syncing_ = false;
}

void GridEditorWindows::Sync() {
  const TInplaceEdit* editor = Shown();
  const HWND focus = ::GetFocus();
  const bool hadFocus = Contains(focus);
  for (Slot& slot : slots_)
    if (slot.window && (!editor || &slot != &SlotOf(editor->Kind()))) ::ShowWindow(slot.window, SW_HIDE);
  if (button_ && (!editor || editor->Button != TEditorButton::Ellipsis)) ::ShowWindow(button_, SW_HIDE);
  if (!editor) {
    if (hadFocus && !focusLeaving_) ::SetFocus(grid_);
    return;
  }
  if (editor->Button == TEditorButton::Ellipsis && !button_)
    button_ = ::CreateWindowExA(0, "BUTTON", "...", WS_CHILD | BS_PUSHBUTTON, -1000, 0, kButtonWidth, 10,
                                grid_, nullptr, ThisModule(), nullptr);
  HWND window = Make(editor->Kind(), StyleFor(*editor));
  if (!window) return;
  Fill(*editor, window);
  Place(*editor, window);
  const bool wantFocus = control_.Grid.EditorFocused();
  if (focusLeaving_) return;
  if (wantFocus && !Contains(focus) && (focus == grid_ || hadFocus || !focus))
    ::SetFocus(window);
  else if (!wantFocus && hadFocus)
    ::SetFocus(grid_);
  // After the focus: an edit taking the focus may select its text itself.
  if (!IsCombo(editor->Kind())) {
    ::SendMessageA(window, EM_SETSEL, WPARAM(editor->SelStart()),
                   LPARAM(editor->SelStart() + editor->SelLength()));
    return;
  }
  // A pick list's text is selected as a pick list shows it, with the caret
  // at its start: a caret at the end scrolls a text that only just fits
  // the narrow field, and "16 %" would show as "6 %".
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (::GetComboBoxInfo(window, &info) && info.hwndItem)
    ::SendMessageA(info.hwndItem, EM_SETSEL, WPARAM(-1), 0);
}

HWND GridEditorWindows::ActiveWindow() const {
  const TInplaceEdit* editor = Shown();
  return editor ? slots_[std::size_t(editor->Kind())].window : nullptr;
}

bool GridEditorWindows::Contains(HWND window) const {
  if (!window) return false;
  if (window == button_) return true;
  for (const Slot& slot : slots_)
    if (slot.window && (window == slot.window || ::IsChild(slot.window, window))) return true;
  return false;
}

void GridEditorWindows::ReadSelection() {
  TInplaceEdit* editor = control_.Grid.ActiveEditor();
  HWND window = ActiveWindow();
  if (!editor || !window || IsCombo(editor->Kind())) return;
  DWORD start = 0, end = 0;
  ::SendMessageA(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  editor->SetSelection(int(start), int(end) - int(start));
}

bool GridEditorWindows::OnCommand(HWND from, WORD code) {
  if (from && from == button_) {
    if (code == BN_CLICKED)
      ui::RunControlHandler(control_, [&] {
        if (control_.Grid.ActiveEditor() == &control_.Grid.LookupEditor())
          control_.Grid.LookupEditor().ClickButton();
      });
    return true;
  }
  if (!Contains(from)) return false;
  TInplaceEdit* editor = control_.Grid.ActiveEditor();
  if (syncing_ || !editor || from != ActiveWindow()) return true;
  if (IsCombo(editor->Kind())) {
    auto& combo = static_cast<TI_InplaceComboEdit&>(*editor);
    if (code == CBN_SELCHANGE) {
      const int index = int(::SendMessageA(from, CB_GETCURSEL, 0, 0));
      ui::RunControlHandler(control_, [&] { combo.PickItem(index); });
      // A read-only list shows the model's value again.
      if (control_.Grid.ActiveEditor() == &combo) Fill(combo, from);
    } else if (code == CBN_EDITCHANGE) {
      ui::RunControlHandler(control_, [&] { combo.SetTextFromUser(WindowTextOf(from)); });
    }
    return true;
  }
  if (code == EN_CHANGE) {
    ReadSelection();
    const std::string text = WindowTextOf(from);
    ui::RunControlHandler(control_, [&] { editor->SetTextFromUser(text); });
  }
  return true;
}

HBRUSH GridEditorWindows::OnControlColor(HWND from, HDC dc) {
  const TInplaceEdit* editor = Shown();
  if (!editor || !Contains(from) || from == button_) return nullptr;
  ::SetTextColor(dc, ToColorRef(editor->Font.Color));
  const COLORREF back = ToColorRef(editor->Color);
  ::SetBkColor(dc, back);
  return system_.BrushFor(back);
}

bool GridEditorWindows::Filter(HWND window, UINT message, WPARAM& wParam, LPARAM) {
  TInplaceEdit* editor = control_.Grid.ActiveEditor();
  if (!editor) return false;
  switch (message) {
    case WM_PASTE:
      return PasteThroughModel(*editor);
    case WM_KEYDOWN:
      // Shift+Insert pastes; the control may do it without a WM_PASTE.
      return wParam == VK_INSERT && ::GetKeyState(VK_SHIFT) < 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
             PasteThroughModel(*editor);
    case WM_CHAR: {
      const char c = char(wParam);
      if (c == kCtrlV) return PasteThroughModel(*editor);
      if (editor->Kind() == TInplaceEditorKind::FloatEdit && static_cast<unsigned char>(c) >= 32) {
        ReadSelection();
        if (!editor->Accepts(c)) return true;
        wParam = WPARAM(static_cast<unsigned char>(editor->Typed(c)));
      }
      if (IsCombo(editor->Kind()) && !editor->Modifiable()) {
        // Only the list: the character picks the entry it begins.
        if (!editor->ReadOnly && c != '\b') {
          ui::RunControlHandler(control_, [&] { control_.Grid.EditorKeyPress(c); });
        }
        return true;
      }
      return false;
    }
    case WM_CONTEXTMENU:
      // The editors' menus only while Ctrl is held.
      return ::GetKeyState(VK_CONTROL) >= 0;
    case WM_MOUSEWHEEL:
      return editor->MultiLine();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The pick button does nothing while the cell may not change.
      if (IsCombo(editor->Kind()) && editor->ReadOnly) {
        ::SetFocus(window);
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool GridEditorWindows::PasteThroughModel(TInplaceEdit& editor) {
  // Only the number editor filters its text; the others paste as any edit.
  if (editor.Kind() != TInplaceEditorKind::FloatEdit) return false;
  ReadSelection();
  const std::string text = ClipboardText(ActiveWindow());
  ui::RunControlHandler(control_, [&] { editor.Paste(text); });
  Sync();
  return true;
}

LRESULT CALLBACK GridEditorWindows::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                 UINT_PTR, DWORD_PTR self) {
  auto* me = reinterpret_cast<GridEditorWindows*>(self);
  try {
    switch (message) {
      case WM_NCDESTROY:
        ::RemoveWindowSubclass(window, &SubclassProc, kSubclassId);
        break;
      case WM_KILLFOCUS:
        // The keyboard left the grid and its editor altogether.
        if (HWND next = reinterpret_cast<HWND>(wParam); next != me->grid_ && !me->Contains(next)) {
          me->focusLeaving_ = true;
          ui::RunControlHandler(me->control_, [&] { me->control_.Grid.FocusLeft(); });
          me->focusLeaving_ = false;
        }
        break;
      default:
        if (me->Filter(window, message, wParam, lParam)) return 0;
        break;
    }
  } catch (...) {
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace vc::win
