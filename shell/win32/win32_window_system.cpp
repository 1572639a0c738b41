// The windows of the forms: building them, following the model, freeing
// them, and handing notifications to the control they concern.
#include "shell/win32/win32_window_system.h"

#include <commctrl.h>

#include <cstdio>

#include "core/base/error.h"
#include "core/ui/form.h"
#include "core/ui/page_control.h"
#include "shell/win32/control_window.h"
#include "shell/win32/cursors.h"
#include "shell/win32/form_window.h"
#include "shell/win32/ole_drop_target.h"
#include "shell/win32/sound.h"

namespace vc::win {

Win32WindowSystem::Win32WindowSystem(HMODULE resources)
    : resources_(resources ? resources : ThisModule()) {
  RegisterOwnWindowClasses(resources_);
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
}

Win32WindowSystem::~Win32WindowSystem() {
  dropTargets_.clear();
  // Forms that were never freed: their windows go before the fonts and
  // brushes they use, and before the window classes.
  std::vector<HWND> forms;
  for (const auto& entry : windows_)
    if (dynamic_cast<FormWindow*>(entry.second.get()) && entry.second->Handle())
      forms.push_back(entry.second->Handle());
  for (HWND form : forms)
    if (::IsWindow(form)) ::DestroyWindow(form);
  windows_.clear();
  UnregisterOwnWindowClasses();
}

// --- building and following the model ---

void Win32WindowSystem::FormCreated(ui::Form& form) {
  if (WindowOf(form)) return;
  // A form made while its owner form is being made (the hidden order-line
  // view) gets its windows as one of the owner's children (when it first
  // shows, WaitsToBeShown); built now as well, they would be made twice and
  // the first ones left behind.
  if (const auto* owner = dynamic_cast<const ui::Form*>(form.Owner()); owner && !WindowOf(*owner))
    return;
  Build(form, DialogOwner());
  if (!HandleOf(form)) {
    char text[64];
    std::snprintf(text, sizeof text, "Error creating window\r\nCode %lu",
                  static_cast<unsigned long>(::GetLastError()));
    throw Error(text);
  }
}

void Win32WindowSystem::FlushPendingPosts(const ui::Control& control) {
  auto pending = pendingPosts_.find(&control);
  if (pending == pendingPosts_.end()) return;
  for (const MSG& m : pending->second) ::PostMessageA(HandleOf(control), m.message, m.wParam, m.lParam);
  pendingPosts_.erase(pending);
}

void Win32WindowSystem::Build(ui::Control& control, HWND parent) {
  if (WaitsToBeShown(control)) return;
  auto made = MakeControlWindow(*this, control);
  ControlWindow* window = made.get();
  windows_[&control] = std::move(made);
  window->Create(parent, PlacementOf(*window));
  if (!window->Handle()) {
    windows_.erase(&control);
    return;
  }
  if (DefersChildren(control))
    deferredSheets_.insert(&control);
  else
    for (ui::Control* child : control.Children()) Build(*child, window->Handle());
  FlushPendingPosts(control);
}

bool Win32WindowSystem::WaitsToBeShown(const ui::Control& control) {
  auto* form = dynamic_cast<const ui::Form*>(&control);
  return form && form->Parent() && !form->Visible();
}

bool Win32WindowSystem::DefersChildren(ui::Control& control) const {
  auto* sheet = dynamic_cast<ui::TabSheet*>(&control);
  return sheet && sheet->Pages().ActivePage() != sheet;
}

bool Win32WindowSystem::AwaitsSheet(const ui::Control& control) const {
  for (const ui::Control* c = control.Parent(); c; c = c->Parent())
    if (deferredSheets_.count(c)) return true;
  return false;
}

void Win32WindowSystem::BuildDeferredChildren(const ui::Control& sheet) {
  HWND sheetWindow = HandleOf(sheet);
  if (!sheetWindow || !deferredSheets_.erase(&sheet)) return;
  for (ui::Control* child : sheet.Children()) Build(*child, sheetWindow);
}

RECT Win32WindowSystem::PlacementOf(const ControlWindow& window) const {
  // The model has placed every control, aligned ones too, relative to its
  // parent's client area: the window goes exactly there.
  const ui::Rect& r = window.Model().Bounds();
  return RECT{r.left, r.top, r.Right(), r.Bottom()};
}

void Win32WindowSystem::PlaceChildren(const ui::Control& parent) {
  for (const ui::Control* child : parent.Children())
    if (ControlWindow* window = WindowOf(*child)) window->MoveTo(PlacementOf(*window));
}

void Win32WindowSystem::ControlChanged(ui::Control& control) {
  ControlWindow* window = WindowOf(control);
  HWND parentWindow = control.Parent() ? HandleOf(*control.Parent()) : nullptr;
  // A control on a sheet not shown yet gets its window, with the model's
  // state of that moment, when the sheet first shows; one that came there
  // with a window of its own loses it until then.
  if (AwaitsSheet(control)) {
    if (window) DestroyWindowOf(*window);
    return;
  }
  if (!window) {
    // A control that came to a form after its window was built, or an
    // embedded form about to show.
    if (parentWindow) Build(control, parentWindow);
    return;
  }
  if (!dynamic_cast<FormWindow*>(window)) {
    if (!parentWindow) {
      DestroyWindowOf(*window);  // taken off its form
      return;
    }
    if (::GetParent(window->Handle()) != parentWindow) ::SetParent(window->Handle(), parentWindow);
  }
  window->Sync();
  if (control.Parent()) PlaceChildren(*control.Parent());
  PlaceChildren(control);
}

void Win32WindowSystem::ControlDestroying(ui::Control& control) {
  if (auto* form = dynamic_cast<ui::Form*>(&control)) dropTargets_.erase(form);
  pendingPosts_.erase(&control);
  deferredSheets_.erase(&control);
  if (ControlWindow* window = WindowOf(control)) DestroyWindowOf(*window);
}

void Win32WindowSystem::DestroyWindowOf(ControlWindow& window) {
  HWND root = window.Handle();
  std::vector<const ui::Control*> gone{&window.Model()};
  if (root) {
    for (const auto& entry : windows_) {
      HWND h = entry.second->Handle();
      if (h && h != root && ::IsChild(root, h)) gone.push_back(entry.first);
    }
    // The records stay until the window is gone: destroying it still sends
    // notifications that look them up.
    ::DestroyWindow(root);
  }
  for (const ui::Control* control : gone) {
    windows_.erase(control);
    deferredSheets_.erase(control);
  }
}

// --- lookups ---

ControlWindow* Win32WindowSystem::WindowOf(const ui::Control& control) const {
  auto it = windows_.find(&control);
  return it == windows_.end() ? nullptr : it->second.get();
}

ControlWindow* Win32WindowSystem::WindowOf(HWND window) const {
  if (!window) return nullptr;
  for (const auto& entry : windows_)
    if (entry.second->Handle() == window) return entry.second.get();
  return nullptr;
}

HWND Win32WindowSystem::HandleOf(const ui::Control& control) const {
  ControlWindow* window = WindowOf(control);
  return window ? window->Handle() : nullptr;
}

ui::Form* Win32WindowSystem::FormOfWindow(HWND window) const {
  if (!window) return nullptr;
  auto* form = dynamic_cast<FormWindow*>(WindowOf(::GetAncestor(window, GA_ROOT)));
  return form ? &form->Form() : nullptr;
}

HWND Win32WindowSystem::DialogOwner() const {
  if (ui::Form* modal = ModalForm())
    if (HWND window = HandleOf(*modal)) return window;
  return ::GetActiveWindow();
}

HFONT Win32WindowSystem::FontFor(const TFont& font) {
  const bool bold = font.Style.Contains(TFontStyle::fsBold);
  const bool italic = font.Style.Contains(TFontStyle::fsItalic);
  const bool underline = font.Style.Contains(TFontStyle::fsUnderline);
  const bool strikeOut = font.Style.Contains(TFontStyle::fsStrikeOut);
  FontKey key{font.Name, font.Height, bold, italic, underline, strikeOut};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  HFONT made = ::CreateFontA(font.Height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, underline,
                             strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
  if (!made) return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  fonts_[key].reset(made);
  return made;
}

HBRUSH Win32WindowSystem::BrushFor(COLORREF color) {
  auto it = brushes_.find(color);
  if (it != brushes_.end()) return it->second.get();
  HBRUSH made = ::CreateSolidBrush(color);
  brushes_[color].reset(made);
  return made;
}

bool Win32WindowSystem::RouteNotification(UINT message, WPARAM wParam, LPARAM lParam,
                                          LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      ControlWindow* child = WindowOf(reinterpret_cast<HWND>(lParam));
      if (!child || !child->OnCommand(HIWORD(wParam))) return false;
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      ControlWindow* child = header ? WindowOf(header->hwndFrom) : nullptr;
      return child && child->OnNotify(*header, result);
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      ControlWindow* child = item ? WindowOf(item->hwndItem) : nullptr;
      if (!child || !child->OnDrawItem(*item)) return false;
      result = TRUE;
      return true;
    }
    default: {  // WM_CTLCOLOR*
      ControlWindow* child = WindowOf(reinterpret_cast<HWND>(lParam));
      if (!child) return false;
      result = reinterpret_cast<LRESULT>(child->OnControlColor(reinterpret_cast<HDC>(wParam)));
      return true;
    }
  }
}

bool Win32WindowSystem::PaintControl(const ui::Control& control, HDC dc, const RECT& rect) {
  ControlWindow* window = WindowOf(control);
  if (!window) return false;
  window->PaintContent(dc, rect);
  return true;
}

// --- cursor, messages, drops, sound ---

void Win32WindowSystem::SetScreenCursor(int cursor) {
  cursor_ = cursor;
  ::SetCursor(CursorForNumber(cursor));
}

bool Win32WindowSystem::ApplyScreenCursor() {
  if (cursor_ == ui::crDefault) return false;
  ::SetCursor(CursorForNumber(cursor_));
  return true;
}

void Win32WindowSystem::PostMessage(ui::Control& control, unsigned message, std::uintptr_t wParam,
                                    std::intptr_t lParam) {
  if (HWND window = HandleOf(control)) {
    ::PostMessageA(window, message, WPARAM(wParam), LPARAM(lParam));
    return;
  }
  // Posted before the window exists: it follows once the window is built.
  MSG queued{};
  queued.message = message;
  queued.wParam = WPARAM(wParam);
  queued.lParam = LPARAM(lParam);
  pendingPosts_[&control].push_back(queued);
}

// A refused registration (OLE not initialised on this thread) leaves a
// window that takes no drops; it works otherwise.
void Win32WindowSystem::RegisterDropTarget(ui::Form& form, ui::DropTarget& target) {
  auto& registered = dropTargets_[&form] = std::make_unique<OleDropTarget>(target);
  if (HWND window = HandleOf(form)) registered->Register(window);
}

void Win32WindowSystem::RegisterPendingDrops() {
  for (auto& [form, target] : dropTargets_) {
    HWND window = HandleOf(*form);
    if (window && !target->Registered()) target->Register(window);
  }
}

void Win32WindowSystem::RevokeDropTarget(ui::Form& form) { dropTargets_.erase(&form); }

bool Win32WindowSystem::DropTargetRegistered(const ui::Form& form) const {
  auto it = dropTargets_.find(&form);
  return it != dropTargets_.end() && it->second->Registered();
}

void Win32WindowSystem::PlayWave(const std::string& waveFile) { PlayWaveFromMemory(waveFile); }

}  // namespace vc::win
