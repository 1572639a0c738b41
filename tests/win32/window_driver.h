#pragma once
// Drives the windows of the test's own thread from a second thread, as a
// user would: wait for a window to show, post keys, click buttons, pick
// list items. A safety net keeps closing the test thread's windows once the
// time is up, so that a failing test cannot hang. Every time below is
// stretched by VC_TEST_TIME_SCALE on a slow machine (window_driver.cpp).
#include "shell/win32/win32_api.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vc::test {

class WindowDriver {
 public:
  // Starts script on a second thread at once; the test thread then runs
  // its modal loop. safetyMs: when the net starts closing windows.
  explicit WindowDriver(std::function<void(WindowDriver&)> script, int safetyMs = 8000);
  // Waits for the script to end; the test thread's messages keep being
  // handled meanwhile.
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // A visible top-level window of the test thread with this caption (any
  // caption when nullptr) and class (any when nullptr); nullptr after
  // timeoutMs.
  HWND WaitForWindow(const char* caption, const char* className = nullptr, int timeoutMs = 5000);
  // Waits until the window is hidden or gone; false after timeoutMs.
  bool WaitUntilHidden(HWND window, int timeoutMs = 5000);
  // Waits until condition holds, asking every 20 ms: what the test thread
  // does after a posted message takes its time on a slow machine. False
  // after timeoutMs.
  static bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
  // A child window (at any depth) of this class whose text is text (any
  // text when text is nullptr).
  static HWND FindChild(HWND parent, const char* className, const char* text = nullptr);
  static std::string TextOf(HWND window);
  // WM_KEYDOWN and WM_KEYUP posted to the window, through the test
  // thread's message loop.
  static void PostKey(HWND window, int virtualKey);
  // Lets the test thread work off what was posted.
  static void Pause(int milliseconds);

  // True when the safety net had to close windows.
  bool NetFired() const { return netFired_; }
  // The thread that owns the driven windows.
  DWORD TestThread() const { return testThread_; }

 private:
  void SafetyNet(int safetyMs);

  DWORD testThread_;
  std::atomic<bool> done_{false};
  std::atomic<bool> netFired_{false};
  std::mutex mutex_;
  std::condition_variable finished_;
  std::thread script_;
  std::thread net_;
};

}  // namespace vc::test
