// List boxes: a system list box without items of its own (LBS_NODATA) that
// draws each row from the model's items, column by column; picks and double
// clicks go back through ListBox::UserSelect and UserDoubleClick. With
// thousands of cards no string is copied into the window.
#include <string>
#include <vector>

#include "core/ui/accessibility/list_box_accessible.h"
#include "core/ui/list_box.h"
#include "shell/win32/accessible_object.h"
#include "shell/win32/accessible_subclass.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

#include <commctrl.h>  // after <windows.h>

namespace vc::win {

namespace {

// Room left and right of a column's text.
constexpr int kTextPadding = 3;

class ListBoxWindow : public ControlWindow {
 public:
  ListBoxWindow(Win32WindowSystem& system, ui::ListBox& list)
      : ControlWindow(system, list),
        list_(&list),
        accessibility_(*this, std::make_unique<ui::ListBoxAccessible>(list)) {
    // The system knows no text of a list without data: a screen reader
    // gets the rows from the model, where they lie in the window.
    accessibility_.ClientRectOf = [this](const ui::AccessiblePath& path) -> std::optional<RECT> {
      RECT r{};
      if (path.size() != 1 || !Handle() ||
          ::SendMessageA(Handle(), LB_GETITEMRECT, WPARAM(path[0]), reinterpret_cast<LPARAM>(&r)) == LB_ERR)
        return std::nullopt;
      return r;
    };
  }

  ControlAccessibility* Accessibility() override { return &accessibility_; }

  bool OnCommand(WORD code) override {
    if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return false;
    const int index = int(::SendMessageA(Handle(), LB_GETCURSEL, 0, 0));
    RunUserInput([&] {
      if (code == LBN_DBLCLK)
        list_->UserDoubleClick(index);
      else
        list_->UserSelect(index);
    });
    AnnounceChoice();
    return true;
  }

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    if (item.itemID == UINT(-1)) {  // an empty list with the focus
      if (focused) ::DrawFocusRect(item.hDC, &item.rcItem);
      return true;
    }
    PaintItem(item.hDC, item.rcItem, int(item.itemID), (item.itemState & ODS_SELECTED) != 0);
    if (focused) ::DrawFocusRect(item.hDC, &item.rcItem);
    return true;
  }

  // The rows from the top one shown, as the window draws them.
  void PaintContent(HDC dc, const RECT& rect) override {
    FillSolid(dc, rect, ToColorRef(list_->GetColor()));
    const int height = ItemHeight();
    int index = Handle() ? int(::SendMessageA(Handle(), LB_GETTOPINDEX, 0, 0)) : 0;
    for (int top = rect.top; top < rect.bottom && index < int(list_->Items().size());
         top += height, ++index)
      PaintItem(dc, RECT{rect.left, top, rect.right, top + height}, index,
                index == list_->ItemIndex());
  }

 protected:
  const char* WindowClass() const override { return "LISTBOX"; }
  DWORD Style() const override {
    return WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NODATA |
           LBS_NOINTEGRALHEIGHT | (list_->TabStop() ? WS_TABSTOP : 0u);
  }
  DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }
  bool ShowsCaption() const override { return false; }

  void SyncContent() override {
    const int height = ItemHeight();
    if (int(::SendMessageA(Handle(), LB_GETITEMHEIGHT, 0, 0)) != height)
      ::SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
    const int count = int(list_->Items().size());
    if (int(::SendMessageA(Handle(), LB_GETCOUNT, 0, 0)) != count)
      ::SendMessageA(Handle(), LB_SETCOUNT, WPARAM(count), 0);
    // Setting the choice also scrolls it into view.
    if (int(::SendMessageA(Handle(), LB_GETCURSEL, 0, 0)) != list_->ItemIndex())
      ::SendMessageA(Handle(), LB_SETCURSEL, WPARAM(list_->ItemIndex()), 0);
    subclass_.Attach(Handle());
    AnnounceChoice();
  }

 private:
  // A new choice is said: the focus event for the row while the list has
  // the focus, and the selection event.
  void AnnounceChoice(bool focusArrived = false) {
    const int index = list_->ItemIndex();
    if (index == announced_ && !focusArrived) return;
    announced_ = index;
    if (index < 0 || !Handle()) return;
    if (::GetFocus() == Handle()) accessibility_.Notify(EVENT_OBJECT_FOCUS, {index});
    if (!focusArrived) accessibility_.Notify(EVENT_OBJECT_SELECTION, {index});
  }

  int ItemHeight() const { return System().TextHeight(list_->GetFont()) + 4; }

  void PaintItem(HDC dc, const RECT& row, int index, bool selected) const {
    const COLORREF back =
        selected ? ::GetSysColor(COLOR_HIGHLIGHT) : ToColorRef(list_->GetColor());
    FillSolid(dc, row, back);
    if (index < 0 || index >= int(list_->Items().size())) return;
    ScopedSelect font(dc, System().FontFor(list_->GetFont()));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT)
                                : ToColorRef(list_->GetFont().Color));
    const std::string& text = list_->Items()[std::size_t(index)];
    std::size_t start = 0;
    int left = row.left;
    for (std::size_t column = 0; start <= text.size(); ++column) {
      const std::size_t tab = text.find('\t', start);
      const std::size_t end = tab == std::string::npos ? text.size() : tab;
      const bool last = tab == std::string::npos || column >= list_->ColumnWidths.size();
      const int right = last ? row.right : left + list_->ColumnWidths[column];
      RECT cell{left + kTextPadding, row.top, right - kTextPadding, row.bottom};
      const std::string part = last ? text.substr(start) : text.substr(start, end - start);
      ::DrawTextA(dc, part.c_str(), int(part.size()), &cell,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_EXPANDTABS);
      if (last) break;
      left = right;
      start = end + 1;
    }
  }

  ui::ListBox* list_;  // not owned
  ControlAccessibility accessibility_;
  // Coming into the list reads the chosen row.
  AccessibleSubclass subclass_{accessibility_, [this](UINT message) {
                                 if (message == WM_SETFOCUS) AnnounceChoice(true);
                               }};
  int announced_ = -1;  // the choice last said
};

}  // namespace

std::unique_ptr<ControlWindow> MakeListBoxWindow(Win32WindowSystem& system, ui::ListBox& list) {
  return std::make_unique<ListBoxWindow>(system, list);
}

}  // namespace vc::win
