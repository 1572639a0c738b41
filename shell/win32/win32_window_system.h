#pragma once
// The window system of the real module: every form becomes a window of its
// own class with the controls as child windows, drawn through the ANSI API
// (Windows-1252 text). Model changes arrive through ControlChanged and the
// windows follow; user input goes back into the forms through their
// dispatch functions. One instance serves one thread (the host's user
// interface thread) and must outlive the forms it shows.
#include "shell/win32/win32_api.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/data_giver.h"
#include "core/ui/drop_target.h"
#include "core/ui/window_system.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/unique_any.h"

namespace vc::ui {
class Control;
class Form;
}  // namespace vc::ui

namespace vc::win {

class ControlWindow;
class FormWindow;
class OleDropTarget;

class Win32WindowSystem : public ui::WindowSystem, public ui::ClipboardSource, public ui::DataGiver {
 public:
  // resources: the module whose bitmaps and icon the windows draw; nullptr
  // takes the module this code is linked into (the DLL).
  explicit Win32WindowSystem(HMODULE resources = nullptr);
  ~Win32WindowSystem() override;
  Win32WindowSystem(const Win32WindowSystem&) = delete;
  Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

  // --- ui::WindowSystem ---
  void FormCreated(ui::Form& form) override;
  void ControlDestroying(ui::Control& control) override;
  void ControlChanged(ui::Control& control) override;
  int ShowModal(ui::Form& form) override;
  void PostMessage(ui::Control& control, unsigned message, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  void ProcessMessages() override;
  bool BringToFront(ui::Form& form) override;
  void SetScreenCursor(int cursor) override;
  int ScreenCursor() const override { return cursor_; }
  bool ExecuteOpenDialog(ui::OpenDialog& dialog) override;
  // Giving a card out (data_giving.cpp).
  bool ExecuteSaveDialog(ui::SaveDialog& dialog) override;
  bool CopyToClipboard(ui::Form& form, const ui::FileOffer& offer) override;
  bool DragOut(ui::Control& source, const ui::FileOffer& offer) override;
  void ShowPlainMessage(const std::string& text) override;
  void Beep() override;
  void Sleep(int milliseconds) override;
  std::string ApplicationTitle() override;
  void RegisterDropTarget(ui::Form& form, ui::DropTarget& target) override;
  void RevokeDropTarget(ui::Form& form) override;
  std::unique_ptr<ui::DropData> ClipboardData() override;
  void PlayWave(const std::string& waveFile) override;
  std::vector<ui::MonitorInfo> Monitors() override;
  bool ActiveFormBounds(ui::Rect& bounds) override;
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font) override;
  ui::Rect PageDisplayArea(const ui::PageControl& pages) override;
  ui::Extent FrameExtent(const ui::Form& form) override;
  int VerticalScrollBarWidth() override;
  int TrackPopupMenu(ui::Control& owner, const TPopupMenu& menu, TPoint screen) override;

  // --- for the windows of this system ---
  ControlWindow* WindowOf(const ui::Control& control) const;
  ControlWindow* WindowOf(HWND window) const;
  // The window of a control; nullptr when it has none (a control on a tab
  // sheet that has not been shown yet has none).
  HWND HandleOf(const ui::Control& control) const;
  // The form whose window holds this window (itself included).
  ui::Form* FormOfWindow(HWND window) const;
  // The innermost form in a modal loop; nullptr when none runs.
  ui::Form* ModalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
  // An owner for dialogs: the innermost modal form's window, else the
  // thread's active window.
  HWND DialogOwner() const;
  // Cached GDI objects; they live as long as the window system.
  HFONT FontFor(const TFont& font);
  HBRUSH BrushFor(COLORREF color);
  HMODULE ResourceModule() const { return resources_; }
  // Where the windows paint before their pixels go to the screen.
  OffScreenBuffer& OffScreen() { return offScreen_; }
  // WM_COMMAND, WM_NOTIFY, WM_DRAWITEM and WM_CTLCOLOR* that a container
  // received: handed to the child window they concern.
  bool RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // WM_SETCURSOR: shows the screen cursor when one is set; false for the
  // default cursor (the window's own cursor applies).
  bool ApplyScreenCursor();
  // Runs one message as the modal loop does: key preview, Tab, shortcuts,
  // then the normal dispatch.
  void HandleQueuedMessage(MSG& message);
  // Paints what the control shows into dc (tests, off-screen pictures);
  // false when the control has no window.
  bool PaintControl(const ui::Control& control, HDC dc, const RECT& rect);
  // Repositions the children of a window after its size changed.
  void PlaceChildren(const ui::Control& parent);
  // Builds the windows of a tab sheet's children, as the model has them
  // now, if they waited for the sheet to be shown; before it first paints.
  void BuildDeferredChildren(const ui::Control& sheet);
  // True when the form's window is registered with OLE as a drop target.
  bool DropTargetRegistered(const ui::Form& form) const;

 private:
  // Name, height, bold, italic, underline, strike-out.
  using FontKey = std::tuple<std::string, int, bool, bool, bool, bool>;
  void Build(ui::Control& control, HWND parent);
  // A tab sheet that is not the active page gets its own window at once and
  // its children's windows when it is first shown (BuildDeferredChildren):
  // under Wine a drop-down list is a top-level window of its own, and a
  // call that never shows the page would pay for them all the same.
  bool DefersChildren(ui::Control& control) const;
  // A form embedded hidden in another (the order lines' view) gets no
  // window, nor its children, until it is first shown; its model works
  // without them.
  static bool WaitsToBeShown(const ui::Control& control);
  // Whether the control sits on a sheet whose children wait for it.
  bool AwaitsSheet(const ui::Control& control) const;
  // Destroys the window with its child windows and forgets them all.
  void DestroyWindowOf(ControlWindow& window);
  RECT PlacementOf(const ControlWindow& window) const;
  HDC MeasuringDc();
  // A form that asked for drops before it had a window takes them once a
  // modal loop first runs dry (the window has painted then): no drop can
  // come sooner, and a call that ends before that (an import the host
  // named, a window closed at once) never pays for OLE's first
  // registration, about 7 ms under Wine. A form whose window exists
  // registers at once (RegisterDropTarget).
  void RegisterPendingDrops();
  // Messages posted to a control before it had a window.
  void FlushPendingPosts(const ui::Control& control);

  HMODULE resources_;  // not owned
  std::map<const ui::Control*, std::unique_ptr<ControlWindow>> windows_;
  std::map<const ui::Form*, std::unique_ptr<OleDropTarget>> dropTargets_;
  std::vector<ui::Form*> modalStack_;  // not owned
  std::map<const ui::Control*, std::vector<MSG>> pendingPosts_;
  std::set<const ui::Control*> deferredSheets_;  // not owned
  std::map<FontKey, unique_hfont> fonts_;
  unique_hdc measuringDc_;  // declared after the fonts: it goes first
  OffScreenBuffer offScreen_;
  std::map<COLORREF, unique_hbrush> brushes_;
  std::map<std::tuple<HFONT, int, int>, ui::Rect> pageAreas_;
  int cursor_ = 0;
};

}  // namespace vc::win
