#pragma once
// One real window per control of the framework. The common part follows the
// model's caption, font, enabled state and visibility; each kind of control
// adds its window class, its painting and its notifications in a file of
// its own. The module's own window classes share one window procedure that
// hands every message to the ControlWindow behind the window.
#include "shell/win32/win32_api.h"

#include <functional>
#include <memory>
#include <string>

#include "core/ui/control.h"

namespace vc::win {

class Win32WindowSystem;
class ControlAccessibility;

class ControlWindow {
 public:
  ControlWindow(Win32WindowSystem& system, ui::Control& control);
  virtual ~ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  ui::Control& Model() const { return *control_; }
  HWND Handle() const { return handle_; }
  Win32WindowSystem& System() const { return *system_; }

  // Creates the window hidden, as a child of parent (a top-level window
  // when parent is nullptr), and follows the model once.
  void Create(HWND parent, const RECT& placement);
  // Follows the model: caption, font, enabled state, visibility and what
  // the kind shows (items, pages, pictures).
  void Sync();
  // The window rectangle for the place the layout gives the control (a
  // form adds its frame, a drop-down list its list).
  virtual RECT WindowRectFor(const RECT& placement) const { return placement; }
  // Labels and pictures are drawn on their parent in the GUI library, so
  // every windowed control covers them where they overlap.
  virtual bool DrawnOnParent() const { return false; }
  // Whether the window should be visible now (the model's Visible, and for
  // a tab sheet also being the active page).
  virtual bool ShouldShow() const;

  // Notifications that the parent window received from this window.
  virtual bool OnCommand(WORD /*code*/) { return false; }
  virtual bool OnNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
  // WM_CTLCOLOR*: sets the DC's colours and gives the background brush.
  virtual HBRUSH OnControlColor(HDC dc);

  // Draws what the control shows into any DC: the window's own paint, a
  // memory DC in a test. Kinds drawn by the system paint nothing here.
  virtual void PaintContent(HDC dc, const RECT& rect);

  // What a screen reader is told of a control the framework draws itself;
  // nullptr leaves the answer to the system.
  virtual ControlAccessibility* Accessibility() { return nullptr; }

  // The window was destroyed (with its parent); forget the handle.
  void Detach() { handle_ = nullptr; }
  // Shows or hides the window as ShouldShow says, without the rest of Sync.
  void RefreshVisibility() {
    if (handle_) ApplyVisibility(ShouldShow());
  }
  // Moves the window to its place; nothing happens when it is there already.
  void MoveTo(const RECT& placement);

  // The procedure of the module's own window classes. No exception leaves it.
  static LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  virtual const char* WindowClass() const = 0;
  virtual DWORD Style() const;
  virtual DWORD ExStyle() const { return 0; }
  // False for kinds that have no window text of their own (lists).
  virtual bool ShowsCaption() const { return true; }
  // The window's text: the caption, or what a kind shows instead.
  virtual std::string WindowText() const { return control_->Caption(); }
  // The kind's own part of Sync.
  virtual void SyncContent() {}
  virtual void ApplyVisibility(bool show);
  // Messages of the module's own window classes; true when handled.
  virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The model's font as a GDI font (owned by the window system).
  HFONT Font() const;
  // A message from WM_USER up, posted to the control by the framework:
  // handed to the model's HandleMessage.
  bool HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Runs what the user's input does to the model as the control's form runs
  // an event handler (an error is shown, the window goes on).
  void RunUserInput(const std::function<void()>& input) const;

 private:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();

  Win32WindowSystem* system_;  // not owned
  ui::Control* control_;       // not owned
  HWND handle_ = nullptr;      // destroyed with its parent, or by the window system
  RECT placed_{};              // the window rectangle last applied
};

// The module (DLL or program) this code was linked into: the window classes
// belong to it.
HMODULE ThisModule();

// A window's whole text, however long.
std::string WindowTextOf(HWND window);

// Names of the module's own window classes.
extern const char kFormClass[];
// The forms whose caption shows no icon (message boxes).
extern const char kDialogClass[];
extern const char kContainerClass[];
extern const char kHtmlLabelClass[];
extern const char kImageClass[];
extern const char kGridClass[];
// Registers them for this module; counted, so that nested window systems
// share one registration. The last unregistration removes them (a library
// that is unloaded must not leave classes behind that point into it). The
// forms' class carries the window icon "APP_ICON" of resources, loaded with
// the first registration and destroyed with the last; the dialog class has
// no icon.
void RegisterOwnWindowClasses(HMODULE resources);
void UnregisterOwnWindowClasses();
// A library holds one registration from its first call until it is
// unloaded, so that a call does not register the classes and load the
// icon anew (a few milliseconds under Wine, on every call). Holding twice
// registers once; the release is for the library's unloading.
void HoldOwnWindowClasses(HMODULE resources);
void ReleaseHeldOwnWindowClasses();

// The window of the right kind for a control (by its class).
std::unique_ptr<ControlWindow> MakeControlWindow(Win32WindowSystem& system, ui::Control& control);

}  // namespace vc::win
