// A real drag of the tab's QR picture under Wine: the mouse is pressed on
// the picture and moved (system input, not posted messages), the module's
// own DragDetect and DoDragDrop follow it, and the picture is dropped on a
// window that takes drops as a mail program does. That window belongs to a
// thread of its own with its own apartment and message loop: a drop target
// on the driving thread, which waits and pumps nothing, would leave
// DoDragDrop's marshaled calls unanswered. Every wait is bounded, and the
// driver always lets the button go and presses Escape, so a drag that goes
// wrong fails the test instead of hanging it.
#include <ole2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "shell/win32/com_object.h"
#include "tests/support/temp_host.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/share_tab_fixture.h"
#include "tests/win32/time_scale.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::WindowDriver;

// What the drop target read from the data object in Drop.
struct Dropped {
  std::string descriptor;  // "FileGroupDescriptorW"
  std::string contents;    // "FileContents", index 0
  std::string vcard;       // "text/vcard"
};

std::string Read(IDataObject& data, const wchar_t* formatName, LONG index) {
  FORMATETC format{CLIPFORMAT(::RegisterClipboardFormatW(formatName)), nullptr, DVASPECT_CONTENT,
                   index, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  std::string bytes;
  if (FAILED(data.GetData(&format, &medium))) return bytes;
  if (medium.tymed == TYMED_HGLOBAL) {
    if (const void* block = ::GlobalLock(medium.hGlobal)) {
      bytes.assign(static_cast<const char*>(block), ::GlobalSize(medium.hGlobal));
      ::GlobalUnlock(medium.hGlobal);
    }
  }
  ::ReleaseStgMedium(&medium);
  return bytes;
}

class RecordingDropTarget : public win::ComObject<IDropTarget> {
 public:
  explicit RecordingDropTarget(HANDLE droppedEvent) : droppedEvent_(droppedEvent) {}

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    entered = true;
    *effect &= DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect &= DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      dropped.descriptor = Read(*data, L"FileGroupDescriptorW", -1);
      dropped.contents = Read(*data, L"FileContents", 0);
      dropped.vcard = Read(*data, L"text/vcard", -1);
    }
    *effect &= DROPEFFECT_COPY;
    ::SetEvent(droppedEvent_);
    return S_OK;
  }

  std::atomic<bool> entered{false};
  std::mutex mutex;
  Dropped dropped;

 protected:
  bool Answers(REFIID iid) const override { return IsEqualIID(iid, IID_IDropTarget); }

 private:
  HANDLE droppedEvent_;
};

// A topmost window at place that takes drops, on a thread of its own.
class DropTargetThread {
 public:
  explicit DropTargetThread(RECT place) : place_(place) {
    ready_ = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    dropped_ = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    target_ = new RecordingDropTarget(dropped_);
    thread_ = ::CreateThread(nullptr, 0, &DropTargetThread::Run, this, 0, &threadId_);
    ::WaitForSingleObject(ready_, 5000 * test::TimeScale());
  }
  // Ends the thread's loop; a thread that does not end within a bound is
  // left to the process's end, and the test has already failed.
  ~DropTargetThread() {
    ::PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    if (::WaitForSingleObject(thread_, 5000 * test::TimeScale()) == WAIT_OBJECT_0) {
      target_->Release();
    } else {
      ADD_FAILURE() << "the drop target's thread did not end";
    }
    ::CloseHandle(thread_);
    ::CloseHandle(dropped_);
    ::CloseHandle(ready_);
  }
  DropTargetThread(const DropTargetThread&) = delete;
  DropTargetThread& operator=(const DropTargetThread&) = delete;

  bool Registered() const { return registered_; }
  bool WaitForDrop(int milliseconds) const {
    return ::WaitForSingleObject(dropped_, milliseconds * test::TimeScale()) == WAIT_OBJECT_0;
  }
  bool Entered() const { return target_->entered; }
  Dropped Taken() const {
    std::lock_guard<std::mutex> lock(target_->mutex);
    return target_->dropped;
  }

 private:
  static DWORD WINAPI Run(void* self) {
    static_cast<DropTargetThread*>(self)->Loop();
    return 0;
  }
  void Loop() {
    ::OleInitialize(nullptr);
    HWND window = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "Ablage", WS_POPUP | WS_BORDER,
                                    place_.left, place_.top, place_.right - place_.left,
                                    place_.bottom - place_.top, nullptr, nullptr, nullptr, nullptr);
    registered_ = window && SUCCEEDED(::RegisterDragDrop(window, target_));
    if (window) ::ShowWindow(window, SW_SHOWNA);
    MSG message;
    // The queue exists before the driver may post WM_QUIT to it.
    ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    ::SetEvent(ready_);
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    if (registered_) ::RevokeDragDrop(window);
    if (window) ::DestroyWindow(window);
    ::OleUninitialize();
  }

  RECT place_;
  HANDLE ready_;
  HANDLE dropped_;
  RecordingDropTarget* target_;
  HANDLE thread_;
  DWORD threadId_ = 0;
  std::atomic<bool> registered_{false};
};

void Mouse(DWORD flags, POINT at = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  // Absolute positions count 0 to 65535 across the primary screen.
  input.mi.dx = LONG((at.x * 65536LL + 32768) / ::GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = LONG((at.y * 65536LL + 32768) / ::GetSystemMetrics(SM_CYSCREEN));
  ::SendInput(1, &input, sizeof input);
}

void Key(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  ::SendInput(1, &input, sizeof input);
}

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A 200 x 200 place beside the form (right of it where the screen has
// room, else below it), away from the picture.
RECT PlaceBeside(const RECT& form) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  RECT place{form.right + 40, form.top + 40, form.right + 240, form.top + 240};
  if (place.right > width) place = {form.left + 40, form.bottom + 40, form.left + 240, form.bottom + 240};
  return place;
}

TEST(share_tab_drag, the_picture_dragged_onto_a_drop_target_gives_the_card_as_a_virtual_file) {
  test::TempHost host;
  test::ShareTargetsIni ini;
  test::LoadedModule module;
  ASSERT_TRUE(module.Loaded());
  test::HostExchange map(test::HostTable(test::ShareRecord()));
  const std::string before = map.Bytes();

  std::wstring proposal;
  bool registered = false, entered = false, droppedInTime = false, formAnswered = false;
  bool placeFree = false;
  Dropped dropped;
  ::OleInitialize(nullptr);
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(300);
      HWND tabs32 = WindowDriver::FindChild(form, "SysTabControl32");
      WindowDriver::PostKey(tabs32, VK_RIGHT);
      WindowDriver::PostKey(tabs32, VK_RIGHT);
      HWND qr = nullptr;
      WindowDriver::WaitUntil([&] { return (qr = test::FindQrPicture(form)) != nullptr; });
      if (!qr) return;

      // The name the save dialog proposes; cancelled, nothing is written.
      ::PostMessageA(WindowDriver::FindChild(form, "Button", "Als Vcard &speichern…"), BM_CLICK, 0,
                     0);
      if (HWND dialog = d.WaitForWindow("Als Vcard speichern", "#32770")) {
        WindowDriver::Pause(200);
        for (int id : {0x47C, 0x480}) {  // cmb13, else edt1
          wchar_t text[MAX_PATH] = {};
          if (HWND box = ::GetDlgItem(dialog, id); box && ::GetWindowTextW(box, text, MAX_PATH)) {
            proposal = text;
            break;
          }
        }
        ::PostMessageA(::GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        d.WaitUntilHidden(dialog);
      }
      WindowDriver::Pause(200);

      RECT picture{}, formRect{};
      ::GetWindowRect(qr, &picture);
      ::GetWindowRect(form, &formRect);
      const RECT place = PlaceBeside(formRect);
      RECT overlap{};
      placeFree = !::IntersectRect(&overlap, &place, &picture);
      DropTargetThread target(place);
      registered = target.Registered();
      if (!registered || !placeFree) return;
      ::SetForegroundWindow(form);
      WindowDriver::Pause(200);

      // Press on the picture, leave DragDetect's rectangle, then move in
      // steps onto the target and let go there.
      const POINT from = Centre(picture), to = Centre(place);
      Mouse(0, from);
      WindowDriver::Pause(100);
      Mouse(MOUSEEVENTF_LEFTDOWN, from);
      WindowDriver::Pause(150);
      const int steps = 20;
      for (int i = 1; i <= steps; ++i) {
        Mouse(0, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        WindowDriver::Pause(40);
      }
      // Hover a little: the loop of DoDragDrop asks the target on a timer.
      for (int i = 0; i < 5; ++i) {
        Mouse(0, {to.x + (i % 2), to.y});
        WindowDriver::Pause(60);
      }
      Mouse(MOUSEEVENTF_LEFTUP, to);
      droppedInTime = target.WaitForDrop(5000);
      entered = target.Entered();
      if (!droppedInTime) {
        // Whatever state the drag is in, Escape ends it.
        Key(VK_ESCAPE, 0);
        Key(VK_ESCAPE, KEYEVENTF_KEYUP);
      }
      dropped = target.Taken();
      // DoDragDrop has returned once the form answers its messages again.
      DWORD_PTR answer = 0;
      formAnswered = WindowDriver::WaitUntil([&] {
        return ::SendMessageTimeoutA(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 200, &answer) != 0;
      });

      ::PostMessageA(form, WM_KEYDOWN, VK_ESCAPE, 0);
      d.WaitUntilHidden(form);
    }, 30000);
    EXPECT_EQ(module.Run(map.Name()), 0);
    EXPECT_FALSE(driver.NetFired());
  }
  ::OleUninitialize();

  EXPECT_TRUE(placeFree);
  ASSERT_TRUE(registered);
  EXPECT_TRUE(entered);
  ASSERT_TRUE(droppedInTime);
  EXPECT_TRUE(formAnswered);
  // The virtual file: named as the save dialog proposes, holding the card
  // the module's writer makes of the record, byte for byte.
  const std::string card = test::ShareCard();
  EXPECT_EQ(proposal, L"J\u00F6rg Wei\u00DF.vcf");
  const std::u16string named = test::DescribedName(dropped.descriptor);
  EXPECT_EQ(std::wstring(named.begin(), named.end()), proposal);
  EXPECT_EQ(dropped.contents.substr(0, card.size()), card);
  EXPECT_EQ(dropped.vcard.substr(0, card.size()), card);
  // A global block may be longer than what was put in it; the descriptor
  // says how long the file is (nFileSizeLow).
  ASSERT_GE(dropped.descriptor.size(), 4u + 72u);
  const auto byte = [&](int at) { return std::uint32_t(static_cast<unsigned char>(dropped.descriptor[at])); };
  EXPECT_EQ(byte(72) | byte(73) << 8 | byte(74) << 16 | byte(75) << 24, card.size());
  // Giving the address out leaves the host's map as the host wrote it.
  EXPECT_EQ(map.Bytes(), before);
}

}  // namespace
}  // namespace vc
