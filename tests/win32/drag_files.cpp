#include "tests/win32/drag_files.h"

#include <ole2.h>

#include "tests/win32/fake_data_object.h"
#include "tests/win32/window_driver.h"

namespace vc::test {

namespace {

// Lets the drag move once over the target, then drops.
class DropOnSecondLook : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = this;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override {
    return ++looks_ >= 2 ? DRAGDROP_S_DROP : S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  int looks_ = 0;
};

}  // namespace

HRESULT DragFilesOnto(HWND window, const std::vector<std::string>& files) {
  FakeDataObject data({CF_UNICODETEXT, CF_HDROP}, files);
  data.countReleases = false;  // the medium is released on the window's thread
  return DragDataOnto(window, data);
}

HRESULT DragDataOnto(HWND window, IDataObject& data, DWORD* effect) {
  // A window may take drops a moment after it shows (once its loop first
  // runs dry); the system marks a registered one with this property.
  WindowDriver::WaitUntil([window] { return ::GetPropA(window, "OleDropTargetInterface") != nullptr; });
  ::OleInitialize(nullptr);
  RECT r{};
  ::GetWindowRect(window, &r);
  ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  HRESULT result = E_FAIL;
  {
    DropOnSecondLook source;
    DWORD last = DROPEFFECT_NONE;
    result = ::DoDragDrop(&data, &source, DROPEFFECT_COPY, &last);
    if (effect) *effect = last;
  }
  ::OleUninitialize();
  return result;
}

}  // namespace vc::test
