#include "shell/win32/ole_drop_target.h"

#include "core/platform/floating_point.h"
#include "shell/win32/ole_drop_data.h"

namespace vc::win {

OleDropTarget::~OleDropTarget() { Revoke(); }

bool OleDropTarget::Register(HWND window) {
  Revoke();
  if (!window || FAILED(::RegisterDragDrop(window, this))) return false;
  window_ = window;
  return true;
}

void OleDropTarget::Revoke() {
  if (!window_) return;
  ::RevokeDragDrop(window_);
  window_ = nullptr;
}

HRESULT STDMETHODCALLTYPE OleDropTarget::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
    *object = static_cast<IDropTarget*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

namespace {

// The target's effect for the data; none when it cannot tell.
DWORD EffectFor(ui::DropTarget& target, IDataObject* data) {
  if (!data) return DROPEFFECT_NONE;
  try {
    OleDropData dropped(*data);
    return target.DragEffect(dropped) == ui::kDropEffectCopy ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  } catch (...) {
    return DROPEFFECT_NONE;
  }
}

}  // namespace

void OleDropTarget::ShowEffect(DWORD* effect) const {
  if (effect) *effect = effect_;
}

// Each method may be called from the host's code, under its floating-point
// settings: the framework's work runs with every exception masked.
HRESULT STDMETHODCALLTYPE OleDropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  MaskedFloatingPoint floatingPoint;
  // Asked once: DragOver has no data object, and reading the start of a
  // virtual file on every move of the mouse would make the drag stutter.
  effect_ = EffectFor(*target_, data);
  ShowEffect(effect);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE OleDropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
  ShowEffect(effect);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE OleDropTarget::DragLeave() {
  effect_ = DROPEFFECT_NONE;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE OleDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  MaskedFloatingPoint floatingPoint;
  // The card was copied, never moved: a source that honours a move effect
  // would otherwise delete the user's card file after the drop.
  effect_ = EffectFor(*target_, data);
  ShowEffect(effect);
  if (!data) return S_OK;
  // The system's call must come back with a result, whatever the drop did.
  try {
    OleDropData dropped(*data);
    target_->Drop(dropped);
  } catch (...) {
  }
  return S_OK;
}

}  // namespace vc::win
