#pragma once
// The window system behind the forms: the Win32 one draws real windows, the
// headless one runs the same flows in native tests. Forms and controls hold
// every decision; a window system only shows, forwards input and runs the
// modal loop.
#include <cstdint>
#include <string>
#include <vector>

#include "core/grid/grid_types.h"
#include "core/ui/types.h"

namespace vc {
class TPopupMenu;
}

namespace vc::ui {

struct MonitorInfo {
  Rect bounds;    // the monitor in virtual-screen coordinates
  Rect workArea;  // without task bars
};

class Control;
class Form;
class OpenDialog;
class PageControl;
class DropTarget;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // A form was created (its controls exist): build its window, hidden.
  virtual void FormCreated(Form& form) = 0;
  // A control (or form) is being freed.
  virtual void ControlDestroying(Control& control) = 0;
  // A control's model changed: follow it.
  virtual void ControlChanged(Control& control) = 0;

  // Shows the form and runs the modal loop until the form has a modal
  // result; hides it again and returns the result.
  virtual int ShowModal(Form& form) = 0;
  // Queues a message for a form or control; the modal loop hands it to
  // its HandleMessage.
  virtual void PostMessage(Control& control, unsigned message, std::uintptr_t wParam,
                           std::intptr_t lParam) = 0;
  // Lets pending messages be processed (paints, posted messages).
  virtual void ProcessMessages() = 0;
  // Brings the form's window to the front; true when it came to the front.
  virtual bool BringToFront(Form& form) = 0;

  virtual void SetScreenCursor(int cursor) = 0;
  virtual int ScreenCursor() const = 0;

  // The file-open dialog: true with the dialog's FileName set when the user
  // chose a file.
  virtual bool ExecuteOpenDialog(OpenDialog& dialog) = 0;
  // The GUI library's plain message dialog: the text and an OK button.
  virtual void ShowPlainMessage(const std::string& text) = 0;
  // Notification: the framework's message box (a form of its own, shown
  // through ShowModal right after this call) is about to show the text in
  // HTML-lite markup, as a question (Ja/Nein) or as a message. For logs;
  // nothing has to be shown here.
  virtual void MessageBoxShowing(bool /*question*/, const std::string& /*html*/,
                                 const std::string& /*caption*/) {}
  virtual void Beep() = 0;
  virtual void Sleep(int milliseconds) = 0;
  virtual std::string ApplicationTitle() = 0;

  // Drag and drop of files onto a form.
  virtual void RegisterDropTarget(Form& form, DropTarget& target) = 0;
  virtual void RevokeDropTarget(Form& form) = 0;

  // Sound from a complete RIFF WAVE file in memory, asynchronous. The window
  // system keeps its own copy alive until the sound has ended or stopped.
  virtual void PlayWave(const std::string& waveFile) = 0;

  // Monitors in the system's order (the first is the primary one).
  virtual std::vector<MonitorInfo> Monitors() = 0;
  // Bounds of the currently active form (or the application's main window);
  // false when there is none.
  virtual bool ActiveFormBounds(Rect& bounds) = 0;
  // Text measuring for layouts done in portable code.
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
  virtual int TextHeight(const TFont& font) = 0;
  // Where a page control's sheets go, in its client coordinates: below the
  // row of tabs for its font and inside its border. The default follows
  // the system's tab control: a tab as high as the text and 7 pixels, the
  // border 2 pixels beside and below the sheets, 4 above them.
  virtual Rect PageDisplayArea(const PageControl& pages);
  // What the frame of a form's window adds to its client size (caption,
  // borders); none for a window system that shows no windows.
  virtual Extent FrameExtent(const Form& /*form*/) { return {}; }
  // The width of a vertical scroll bar; the default is the one of the
  // system's standard metrics.
  virtual int VerticalScrollBarWidth() { return 17; }
  // Shows a popup menu with its top left corner at a point of the screen,
  // owned by the control's window, until the user chose or cancelled: the
  // index of the chosen item, -1 for none. The default shows nothing.
  virtual int TrackPopupMenu(Control& /*owner*/, const TPopupMenu& /*menu*/, TPoint /*screen*/) {
    return -1;
  }
};

// The window system in use; nullptr before one was set (pure model tests).
WindowSystem* ActiveWindowSystem();
// The window system in use; throws vc::Error when none is set.
WindowSystem& CurrentWindowSystem();
void SetWindowSystem(WindowSystem* system);

// Sets a window system for a scope and restores the previous one.
class ScopedWindowSystem {
 public:
  explicit ScopedWindowSystem(WindowSystem& system) : previous_(ActiveWindowSystem()) {
    SetWindowSystem(&system);
  }
  ~ScopedWindowSystem() { SetWindowSystem(previous_); }
  ScopedWindowSystem(const ScopedWindowSystem&) = delete;
  ScopedWindowSystem& operator=(const ScopedWindowSystem&) = delete;

 private:
  WindowSystem* previous_;  // not owned
};

}  // namespace vc::ui
