#include "shell/win32/rich_edit_ole_callback.h"

namespace vc::win {

HRESULT RichEditOleCallback::GetNewStorage(LPSTORAGE* storage) {
  if (!storage) return E_POINTER;
  *storage = nullptr;
  ILockBytes* bytes = nullptr;
  HRESULT result = ::CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes);
  if (FAILED(result)) return result;
  result = ::StgCreateDocfileOnILockBytes(bytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE,
                                          0, storage);
  bytes->Release();  // the storage holds the bytes while it lives
  return result;
}

HRESULT RichEditOleCallback::ShowContainerUI(WINBOOL show) {
  if (OnObjectActive) {
    try {
      OnObjectActive(!show);
    } catch (...) {
      return E_FAIL;  // nothing may cross the COM boundary
    }
  }
  return S_OK;
}

HRESULT RichEditOleCallback::GetDragDropEffect(WINBOOL /*drag*/, DWORD /*keyState*/, LPDWORD effect) {
  if (effect && !dragDrop_) *effect = DROPEFFECT_NONE;
  return S_OK;
}

namespace {

// The control's OLE interface, released at the end of the scope.
class RichEditOle {
 public:
  explicit RichEditOle(HWND richEdit) {
    ::SendMessageA(richEdit, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole_));
  }
  ~RichEditOle() {
    if (ole_) ole_->Release();
  }
  RichEditOle(const RichEditOle&) = delete;
  RichEditOle& operator=(const RichEditOle&) = delete;
  IRichEditOle* operator->() const { return ole_; }
  explicit operator bool() const { return ole_ != nullptr; }

 private:
  IRichEditOle* ole_ = nullptr;
};

}  // namespace

bool InstallOleCallback(HWND richEdit, bool dragDrop, const std::string& title,
                        std::function<void(bool active)> onObjectActive) {
  auto* callback = new RichEditOleCallback(dragDrop);
  callback->OnObjectActive = std::move(onObjectActive);
  // The control takes its own reference.
  const bool installed =
      ::SendMessageA(richEdit, EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(callback)) != 0;
  callback->Release();
  if (!installed) return false;
  if (RichEditOle ole{richEdit}) ole->SetHostNames(title.c_str(), title.c_str());
  return true;
}

void CloseEmbeddedObjects(HWND richEdit) {
  RichEditOle ole{richEdit};
  if (!ole) return;
  for (LONG i = ole->GetObjectCount() - 1; i >= 0; --i) {
    REOBJECT object{};
    object.cbStruct = sizeof object;
    if (FAILED(ole->GetObject(i, &object, REO_GETOBJ_POLEOBJ)) || !object.poleobj) continue;
    object.poleobj->Close(OLECLOSE_NOSAVE);
    object.poleobj->Release();
  }
}

}  // namespace vc::win
