#pragma once
// The system's drop-target interface around the framework's DropTarget: a
// drag shows the effect the target gives for its data (asked as it
// enters); a drop hands the data object to the target wrapped as DropData. Reference counting does not govern its
// life: the window system owns it and revokes the registration before it
// goes. Every method returns S_OK; nothing the target throws leaves a method.
#include "shell/win32/win32_api.h"
#include <ole2.h>

#include "core/ui/drop_target.h"

namespace vc::win {

class OleDropTarget : public IDropTarget {
 public:
  explicit OleDropTarget(ui::DropTarget& target) : target_(&target) {}
  ~OleDropTarget();
  OleDropTarget(const OleDropTarget&) = delete;
  OleDropTarget& operator=(const OleDropTarget&) = delete;

  // RegisterDragDrop for the window; false when OLE refuses (not
  // initialised on this thread, or the window has a target already).
  bool Register(HWND window);
  void Revoke();
  bool Registered() const { return window_ != nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  // IDropTarget
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                      DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                 DWORD* effect) override;

 private:
  void ShowEffect(DWORD* effect) const;

  ui::DropTarget* target_;  // not owned
  HWND window_ = nullptr;   // not owned; registered while set
  DWORD effect_ = DROPEFFECT_NONE;  // of the drag under way
};

}  // namespace vc::win
