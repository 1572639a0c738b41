// The order-line grid's window: painted by the core through a GDI canvas
// (off screen first, so nothing flickers), scroll bars over the rows and
// columns, the mouse for sizing, moving and focusing, and the real edit
// controls of the in-place editors. Keys reach the grid through the form's
// key handling; typed characters through WM_CHAR.
#include <windowsx.h>

#include "core/grid/grid_paint.h"
#include "core/ui/accessibility/data_grid_accessible.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"
#include "shell/win32/accessible_object.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_grid_canvas.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/grid_editor_windows.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

// Rows moved per wheel notch. Example: one notch forward (delta 120) sets TopRow to TopRow - 3.
// With the integer arithmetic, a finer wheel that sends 40 moves 3 * 40 / 120 = 1 row.
constexpr int kWheelRows = 3;
constexpr TColor kDropMarkColor = clNavy;

// TRect and RECT share the left, top, right, bottom order, so the fields copy across unchanged.
RECT ToRect(const TRect& r) { return RECT{r.Left, r.Top, r.Right, r.Bottom}; }

// The core grid does all the layout and painting. This window feeds it the size, scrolling, mouse
// and focus, and gives it callbacks back into the window. editors_ is created in the first
// SyncContent, and the message handlers use it without checking it, so it must exist before they
// run.
class DataGridWindow : public ControlWindow {
 public:
  DataGridWindow(Win32WindowSystem& system, ui::DataGridControl& control)
      : ControlWindow(system, control),
        control_(&control),
        accessibility_(*this, std::make_unique<ui::DataGridAccessible>(control.Grid)) {}

  ControlAccessibility* Accessibility() override { return &accessibility_; }

  // Each callback captures this, so they are cleared to stop the control from calling into a
  // destroyed window; the real editors that Hook turned on are turned off again.
  ~DataGridWindow() override {
    control_->OnInvalidate = nullptr;
    control_->OnEditorChanged = nullptr;
    control_->OnFocusGrid = nullptr;
    control_->OnClientToScreen = nullptr;
    control_->OnReadEditor = nullptr;
    control_->OnMeasureClient = nullptr;
    control_->SetRealEditors(false);
  }

  void PaintContent(HDC dc, const RECT& rect) override {
    TDataGrid& grid = control_->Grid;
    GdiGridCanvas canvas(dc, System());
    // The dragging marks are painted after the cells, so the sizing line and drop mark lie on top
    // of them.
    PaintDataGrid(grid, canvas, TRect{rect.left, rect.top, rect.right, rect.bottom});
    PaintDragging(canvas);
  }

 protected:
  const char* WindowClass() const override { return kGridClass; }
  DWORD Style() const override {
    return WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
  }
  bool ShowsCaption() const override { return false; }

  void SyncContent() override {
    // The first sync hooks the callbacks; every sync also reads the client size again, which may
    // have changed.
    if (!editors_) Hook();
    FollowClientSize();
  }

  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    result = 0;
    // The registered message has no compile-time number, so it is tested before the switch.
    // Clearing the flag lets the next invalidation post another check.
    if (message == CursorCheckMessage()) {
      cursorCheckPosted_ = false;
      AnnounceCursor();
      return true;
    }
    switch (message) {
      case WM_SIZE:
        FollowClientSize();
        return true;
      case WM_VSCROLL:
      case WM_HSCROLL:
        // LOWORD is the scroll code; a thumb position is read later through GetScrollInfo rather
        // than from the 16-bit HIWORD.
        RunUserInput([&] { Scroll(message == WM_VSCROLL, LOWORD(wParam)); });
        return true;
      case WM_MOUSEWHEEL:
        RunUserInput([&] {
          TDataGrid& grid = control_->Grid;
          grid.SetTopRow(grid.TopRow() - kWheelRows * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        });
        return true;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        // Focus is taken only when neither the grid nor one of its editors has it, so a click does
        // not pull focus out of an open editor. Capture then sends moves and the release here,
        // even outside the window.
        if (!editors_->Contains(::GetFocus()) && ::GetFocus() != Handle()) ::SetFocus(Handle());
        ::SetCapture(Handle());
        RunUserInput([&] { control_->Grid.MouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), {}); });
        return true;
      case WM_MOUSEMOVE:
        // Moves reach the grid only during a press captured here; plain hovering is ignored.
        if (::GetCapture() == Handle())
          RunUserInput([&] { control_->Grid.MouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); });
        return true;
      case WM_LBUTTONUP:
        if (::GetCapture() == Handle()) {
          RunUserInput([&] { control_->Grid.MouseUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); });
          ::ReleaseCapture();
        }
        return true;
      case WM_CAPTURECHANGED:
        // Losing the capture cancels any sizing or moving still in progress. ReleaseCapture after
        // the button-up also lands here, so MouseUp must finish its drag first.
        RunUserInput([&] { control_->Grid.CancelDrag(); });
        return true;
      case WM_SETCURSOR:
        // Handled only over the client area and only when a sizing cursor or the screen cursor was
        // set; otherwise default handling picks the cursor.
        if (LOWORD(lParam) == HTCLIENT && SetSizingCursor()) {
          result = TRUE;
          return true;
        }
        break;
      case WM_CHAR:
        RunUserInput([&] { control_->KeyPress(char(wParam)); });
        return true;
      case WM_CONTEXTMENU: {
        // A right click (its screen point) or the keyboard (-1): the
        // column's menu; without one the parent may have its own.
        std::optional<TPoint> at;
        if (lParam != -1) {
          POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
          ::ScreenToClient(Handle(), &p);
          at = TPoint{p.x, p.y};
        }
        bool opened = false;
        RunUserInput([&] { opened = control_->ContextMenu(at); });
        // A menu not opened falls through, so the default handling can pass the request on to the
        // parent.
        if (opened) return true;
        break;
      }
      case WM_KEYUP:
        // The grid answers the Applications key as it goes down (so does
        // the headless system); the system's own menu on its release would
        // open a second one.
        if (wParam == VK_APPS) return true;
        break;
      case WM_GETDLGCODE:
        // Without this the dialog manager would use the arrow keys and typed characters for its
        // own navigation.
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
      case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<HWND>(wParam));
        announced_.reset();  // coming in reads the current cell
        AnnounceCursor();
        return true;
      case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<HWND>(wParam));
        return true;
      case WM_COMMAND:
        // An editor child's notification comes with its handle in lParam and the code in HIWORD;
        // whatever the editors do not claim goes on to default handling.
        if (editors_->OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam))) return true;
        break;
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORLISTBOX:
        // A null brush means the child is not one of the editors, so default colouring applies.
        if (HBRUSH brush = editors_->OnControlColor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam))) {
          result = reinterpret_cast<LRESULT>(brush);
          return true;
        }
        break;
      default:
        break;
    }
    return ControlWindow::HandleMessage(message, wParam, lParam, result);
  }

 private:
  void Hook() {
    editors_ = std::make_unique<GridEditorWindows>(System(), *control_, Handle());
    control_->SetRealEditors(true);
    // A null rect means everything may have changed, so the whole client is repainted and the
    // scroll bars are refreshed; a given rect repaints only that part. Background erasing is off
    // because the paint covers the whole rect. Any invalidation may have moved the current cell,
    // so a check is posted.
    control_->OnInvalidate = [this](const TRect* rect) {
      if (!Handle()) return;
      PostCursorCheck();
      if (rect) {
        const RECT r = ToRect(*rect);
        ::InvalidateRect(Handle(), &r, FALSE);
      } else {
        ::InvalidateRect(Handle(), nullptr, FALSE);
        UpdateScrollBars();
      }
    };
    control_->OnEditorChanged = [this] { editors_->Sync(); };
    control_->OnFocusGrid = [this] {
      if (Handle()) ::SetFocus(Handle());
    };
    control_->OnClientToScreen = [this](TPoint point) {
      POINT p{point.X, point.Y};
      ::ClientToScreen(Handle(), &p);
      return TPoint{p.x, p.y};
    };
    control_->OnReadEditor = [this] { editors_->ReadSelection(); };
    control_->OnMeasureClient = [this] { FollowClientSize(); };
  }

  void FollowClientSize() {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // The grid's visible counts depend on the client size, so the scroll bars and a full repaint
    // follow.
    control_->Grid.SetClientSize(client.right, client.bottom);
    UpdateScrollBars();
    ::InvalidateRect(Handle(), nullptr, FALSE);
  }

  void UpdateScrollBars() {
    const TDataGrid& grid = control_->Grid;
    SCROLLINFO rows{};
    rows.cbSize = sizeof rows;
    rows.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Positions run from the first scrolled row (column) to the last one
    // scrolling reaches; the page makes the thumb end there. Where all is
    // in sight the bar disappears.
    rows.nMin = grid.FixedRows();
    rows.nPage = UINT(grid.VisibleRowCount());
    // Example: 1 fixed row, 10 visible, MaxTopRow 40 give nMin 1, nPage 10, nMax 49; at position
    // 40 the page covers rows 40 to 49.
    rows.nMax = grid.MaxTopRow() + int(rows.nPage) - 1;
    rows.nPos = grid.TopRow();
    ::SetScrollInfo(Handle(), SB_VERT, &rows, TRUE);
    // Copies cbSize and fMask; only the range, page and position are replaced.
    SCROLLINFO cols = rows;
    cols.nMin = grid.FixedCols();
    cols.nPage = UINT(grid.VisibleColCount());
    cols.nMax = grid.MaxLeftCol() + int(cols.nPage) - 1;
    cols.nPos = grid.LeftCol();
    ::SetScrollInfo(Handle(), SB_HORZ, &cols, TRUE);
  }

  // Example: TopRow 20 with 10 rows visible; SB_PAGEDOWN asks the grid for row 30.
  void Scroll(bool vertical, int code) {
    TDataGrid& grid = control_->Grid;
    const int position = vertical ? grid.TopRow() : grid.LeftCol();
    const int page = vertical ? grid.VisibleRowCount() : grid.VisibleColCount();
    int target = position;
    switch (code) {
      case SB_LINEUP: target = position - 1; break;
      case SB_LINEDOWN: target = position + 1; break;
      case SB_PAGEUP: target = position - page; break;
      case SB_PAGEDOWN: target = position + page; break;
      case SB_TOP: target = 0; break;
      case SB_BOTTOM: target = vertical ? grid.RowCount() : grid.ColCount(); break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(Handle(), vertical ? SB_VERT : SB_HORZ, &info);
        // nTrackPos is 32-bit, unlike the position in the message, so very long grids still track.
        target = info.nTrackPos;
        break;
      }
      // Codes such as SB_ENDSCROLL change nothing and leave the bars alone.
      default: return;
    }
    if (vertical)
      grid.SetTopRow(target);
    else
      grid.SetLeftCol(target);
    // The bars are read back from the grid, so the thumb shows where the grid actually ended up.
    UpdateScrollBars();
  }

  bool SetSizingCursor() {
    POINT at{};
    ::GetCursorPos(&at);
    ::ScreenToClient(Handle(), &at);
    TGridState state = control_->Grid.GridState();
    // During a sizing drag the state alone decides, even when the pointer is off the border;
    // otherwise the state under the pointer decides, so hovering over a border shows the sizing
    // arrows.
    if (state == TGridState::gsNormal) state = control_->Grid.StateAt(at.x, at.y);
    if (state == TGridState::gsColSizing) {
      ::SetCursor(::LoadCursorA(nullptr, IDC_SIZEWE));
      return true;
    }
    if (state == TGridState::gsRowSizing) {
      ::SetCursor(::LoadCursorA(nullptr, IDC_SIZENS));
      return true;
    }
    // The result says whether the screen cursor was set.
    return System().ApplyScreenCursor();
  }

  // The sizing line, or the dragged row's or column's picture and the
  // mark where it would land.
  void PaintDragging(GdiGridCanvas& canvas) {
    const TDataGrid& grid = control_->Grid;
    const int width = grid.ClientWidth(), height = grid.ClientHeight();
    switch (grid.GridState()) {
      case TGridState::gsColSizing:
        // Example: sizing position 120 fills x 119 to 121, a 2-pixel line over the full height.
        canvas.FillRect(TRect{grid.SizingPosition() - 1, 0, grid.SizingPosition() + 1, height}, clGray);
        return;
      case TGridState::gsRowSizing:
        canvas.FillRect(TRect{0, grid.SizingPosition() - 1, width, grid.SizingPosition() + 1}, clGray);
        return;
      case TGridState::gsColMoving: {
        const int left = grid.ColLeft(grid.DropIndex());
        // A negative left means the drop column is out of view: no mark is drawn, but the dragged
        // picture below still is. Example: left 80 fills x 79 to 82 in navy.
        if (left >= 0) canvas.FillRect(TRect{left - 1, 0, left + 2, height}, kDropMarkColor);
        break;
      }
      case TGridState::gsRowMoving: {
        const int top = grid.RowTop(grid.DropIndex());
        if (top >= 0) canvas.FillRect(TRect{0, top - 1, width, top + 2}, kDropMarkColor);
        break;
      }
      case TGridState::gsNormal:
        return;
    }
    const T_CustomGrid::DragImage image = grid.CurrentDragImage();
    canvas.FillRect(image.rect, image.color);
    canvas.FrameRect(image.rect, clGray);
    const int textWidth = canvas.TextWidth(image.font, image.text);
    int x = image.rect.Left + 2;
    if (image.alignment == TAlignment::taRightJustify) x = image.rect.Right - 2 - textWidth;
    // Example: a rect 100 wide with text 40 wide puts x at Left + 30; left-aligned text is 2
    // pixels in from the left edge.
    if (image.alignment == TAlignment::taCenter) x = image.rect.Left + (image.rect.Width() - textWidth) / 2;
    canvas.TextLine(x, image.rect.Top + 2, image.rect, image.text, image.font);
  }

  void OnSetFocus(HWND previous) {
    // Focus coming back from one of its own editors is not a new entry into the grid.
    if (editors_->Contains(previous)) return;  // back from its own editor
    RunUserInput([&] {
      ui::Form* form = control_->ParentForm();
      // The grid gets exactly one entry notice: through the form when it was not the active
      // control, directly otherwise.
      if (form && form->ActiveControl() != control_)
        form->SetActiveControl(control_);  // the grid hears of it through DoEnter
      else
        control_->Grid.FocusEntered();
      if (control_->Grid.EditorFocused()) editors_->Sync();
    });
  }

  void OnKillFocus(HWND next) {
    if (editors_->Contains(next)) return;  // into its own editor
    // The editors' focus-leaving flag is raised only for the duration of the FocusLeft call.
    editors_->SetFocusLeaving(true);
    RunUserInput([&] { control_->Grid.FocusLeft(); });
    editors_->SetFocusLeaving(false);
  }

  // The cursor moves through the grid's model, which repaints the cells it
  // leaves and enters: once that is done, a screen reader hears of the new
  // cell (the focus event, while the grid itself has the focus; an open
  // editor is a system control that speaks for itself).
  static UINT CursorCheckMessage() {
    // Registered once per process under a fixed name, so every grid window uses the same message
    // number.
    static const UINT message = ::RegisterWindowMessageA("VcardModuleGridCursor");
    return message;
  }
  void PostCursorCheck() {
    // At most one check is in flight at a time, so many invalidations during one change lead to a
    // single announcement once the model has settled; if posting fails the flag stays clear and
    // the next invalidation tries again.
    if (cursorCheckPosted_) return;
    cursorCheckPosted_ = ::PostMessageA(Handle(), CursorCheckMessage(), 0, 0) != 0;
  }
  void AnnounceCursor() {
    const std::optional<ui::AccessiblePath> current = accessibility_.Tree().FocusedElement();
    // The same cell is not said twice, and nothing is said while the focus is elsewhere, such as
    // in an editor; WM_SETFOCUS clears announced_ so that entering always reads the cell.
    if (current == announced_ || ::GetFocus() != Handle()) return;
    announced_ = current;
    if (current) accessibility_.Notify(EVENT_OBJECT_FOCUS, *current);
  }

  // The callbacks it was given are cleared again in the destructor.
  ui::DataGridControl* control_;  // not owned
  std::unique_ptr<GridEditorWindows> editors_;
  ControlAccessibility accessibility_;
  bool cursorCheckPosted_ = false;
  std::optional<ui::AccessiblePath> announced_;  // the cell last said
};

}  // namespace

// MakeControlWindow calls this for a DataGridControl.
std::unique_ptr<ControlWindow> MakeDataGridWindow(Win32WindowSystem& system, ui::DataGridControl& grid) {
  return std::make_unique<DataGridWindow>(system, grid);
}

}  // namespace vc::win
