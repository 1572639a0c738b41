/*
 * Runs a test script on a second thread against the windows of the thread that constructs the
 * driver, while that thread pumps its messages in the destructor until the script has set done_. A
 * third thread waits on the same mutex and condition variable for done_; if the safety time passes
 * first, it keeps posting WM_CLOSE to the test thread's visible windows. The finding and waiting
 * helpers poll every 20 ms and multiply each timeout by TimeScale().
 */
#include "tests/win32/window_driver.h"

#include <chrono>
#include <vector>

#include "tests/win32/time_scale.h"

namespace vc::test {

namespace {

// Passed through the enumeration's LPARAM. found starts as nullptr and is set only on a match.
struct Search {
  const char* caption;
  const char* className;
  HWND found;
};

// Class names compare case-insensitively and texts must match exactly. A null filter accepts any
// window, so with both null the first window enumerated matches. Names longer than the
// 255-character buffer are compared truncated.
bool Matches(HWND window, const char* className, const char* text) {
  char buffer[256] = {};
  if (className) {
    ::GetClassNameA(window, buffer, sizeof buffer);
    if (::lstrcmpiA(buffer, className) != 0) return false;
  }
  if (text) {
    ::GetWindowTextA(window, buffer, sizeof buffer);
    if (std::string(buffer) != text) return false;
  }
  return true;
}

// Posting rather than sending leaves the close to run on the test thread's own message loop.
// Returning TRUE carries on through all of the thread's windows.
BOOL CALLBACK CloseVisible(HWND window, LPARAM) {
  if (::IsWindowVisible(window)) ::PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

// Returning FALSE stops EnumThreadWindows at the first visible match.
BOOL CALLBACK FindShown(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  if (::IsWindowVisible(window) && Matches(window, s->className, s->caption)) {
    s->found = window;
    return FALSE;
  }
  return TRUE;
}

// No visibility check here: hidden children count as well.
BOOL CALLBACK FindAny(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  if (Matches(window, s->className, s->caption)) {
    s->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

// testThread_ is the constructing thread, whose windows every search and the safety net enumerate.
WindowDriver::WindowDriver(std::function<void(WindowDriver&)> script, int safetyMs)
    : testThread_(::GetCurrentThreadId()) {
  script_ = std::thread([this, script] {
    script(*this);
    // done_ is set under mutex_ so that the notify cannot fall between SafetyNet's predicate check
    // and its wait.
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
    finished_.notify_all();
  });
  // With the default of 8000 ms and a TimeScale() of 2, the net waits 16000 ms.
  net_ = std::thread([this, safetyMs] { SafetyNet(safetyMs * TimeScale()); });
}

WindowDriver::~WindowDriver() {
  // The test thread goes on working off its messages, as a host's thread
  // would: a drag source on the driver's thread still calls into this
  // thread's windows after the module's window has gone.
  while (!done_) {
    // MsgWaitForMultipleObjects wakes on new input or after 20 ms at most, so done_ is checked
    // again at least that often.
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  // net_ ends on its own once done_ is true, so both joins return after the loop.
  script_.join();
  net_.join();
}

void WindowDriver::SafetyNet(int safetyMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (finished_.wait_for(lock, std::chrono::milliseconds(safetyMs), [this] { return done_.load(); }))
    return;
  // Time is up: close whatever the test thread shows, again and again,
  // until the script ends (a closed window may be followed by another).
  netFired_ = true;
  // The lock is dropped while enumerating so that the script thread can still take it to set
  // done_.
  while (!done_) {
    lock.unlock();
    ::EnumThreadWindows(testThread_, &CloseVisible, 0);
    lock.lock();
    // Retries every 300 ms, returning early when finished_ reports done_.
    finished_.wait_for(lock, std::chrono::milliseconds(300), [this] { return done_.load(); });
  }
}


HWND WindowDriver::WaitForWindow(const char* caption, const char* className, int timeoutMs) {
  timeoutMs *= TimeScale();
  // Counts only sleep time, checking at 0, 20, … up to timeoutMs. A scaled timeout of 40 gives
  // three searches.
  for (int waited = 0; waited <= timeoutMs; waited += 20) {
    Search search{caption, className, nullptr};
    ::EnumThreadWindows(testThread_, &FindShown, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    ::Sleep(20);
  }
  return nullptr;
}

bool WindowDriver::WaitUntilHidden(HWND window, int timeoutMs) {
  // !IsWindow covers a handle whose window was already destroyed.
  return WaitUntil([window] { return !::IsWindow(window) || !::IsWindowVisible(window); }, timeoutMs);
}

bool WindowDriver::WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  timeoutMs *= TimeScale();
  // A condition true at once returns without sleeping; at least one check always runs, even for a
  // timeout of 0.
  for (int waited = 0; waited <= timeoutMs; waited += 20) {
    if (condition()) return true;
    ::Sleep(20);
  }
  return false;
}

HWND WindowDriver::FindChild(HWND parent, const char* className, const char* text) {
  // EnumChildWindows also walks grandchildren, so the first match in its order is returned, or
  // nullptr.
  Search search{text, className, nullptr};
  ::EnumChildWindows(parent, &FindAny, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string WindowDriver::TextOf(HWND window) {
  // Text beyond 511 characters is cut off.
  char buffer[512] = {};
  ::GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

// The WM_KEYDOWN lParam gives a repeat count of 1. The WM_KEYUP lParam adds bits 30 and 31,
// marking the key as previously down and now being released.
void WindowDriver::PostKey(HWND window, int virtualKey) {
  ::PostMessageA(window, WM_KEYDOWN, WPARAM(virtualKey), 1);
  ::PostMessageA(window, WM_KEYUP, WPARAM(virtualKey), LPARAM(0xC0000001));
}

// Sleeps the calling driver thread only; the test thread keeps pumping meanwhile.
void WindowDriver::Pause(int milliseconds) { ::Sleep(DWORD(milliseconds * TimeScale())); }

}  // namespace vc::test
