#pragma once
// The OLE callback of a rich-edit pane that allows embedded objects: every
// new object gets its storage in a compound file on global memory;
// insertions, deletions and pasted data are accepted; drags are refused
// while the pane's drag and drop is off; the pane shows no context menu and
// no in-place frame of its own; an object shown in place tells the pane
// (OnObjectActive) when it becomes active and when it ends. Reference counted: the control holds it
// while it is installed. No exception leaves a method.
#include "shell/win32/com_object.h"
#include "shell/win32/win32_api.h"

#include <richedit.h>
#include <richole.h>

#include <atomic>
#include <functional>
#include <string>

namespace vc::win {

class RichEditOleCallback final : public ComObject<IRichEditOleCallback> {
 public:
  // dragDrop: whether the pane takes drags (read on every drag).
  explicit RichEditOleCallback(bool dragDrop) : dragDrop_(dragDrop) {}
  void SetDragDrop(bool on) { dragDrop_ = on; }
  // True when an embedded object is activated in place, false when it is
  // deactivated (the control hides and shows its own interface then).
  std::function<void(bool active)> OnObjectActive;

  HRESULT STDMETHODCALLTYPE GetNewStorage(LPSTORAGE* storage) override;
  HRESULT STDMETHODCALLTYPE GetInPlaceContext(LPOLEINPLACEFRAME*, LPOLEINPLACEUIWINDOW*,
                                              LPOLEINPLACEFRAMEINFO) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ShowContainerUI(WINBOOL show) override;
  HRESULT STDMETHODCALLTYPE QueryInsertObject(LPCLSID, LPSTORAGE, LONG) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DeleteObject(LPOLEOBJECT) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE QueryAcceptData(LPDATAOBJECT, CLIPFORMAT*, DWORD, WINBOOL,
                                            HGLOBAL) override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(WINBOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(CHARRANGE*, DWORD, LPDATAOBJECT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetDragDropEffect(WINBOOL drag, DWORD keyState, LPDWORD effect) override;
  HRESULT STDMETHODCALLTYPE GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*, HMENU*) override {
    return E_NOTIMPL;
  }

 private:
  ~RichEditOleCallback() override = default;
  bool Answers(REFIID iid) const override { return IsEqualIID(iid, IID_IRichEditOleCallback); }

  bool dragDrop_;
};

// Installs a new callback on the control and names the container (host
// names of embedded objects) after title; false when the control refused.
bool InstallOleCallback(HWND richEdit, bool dragDrop, const std::string& title,
                        std::function<void(bool active)> onObjectActive);
// Closes every embedded object of the control, as before it is cleared or
// destroyed.
void CloseEmbeddedObjects(HWND richEdit);

}  // namespace vc::win
