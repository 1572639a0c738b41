// A screen reader inside the host's process (readers inject helpers into
// the programs they read) keeps the accessible object of the module's HTML
// label after the call, and the host frees the library, as many hosts do
// after each call. Asking that object then must not run code that is gone.
// A fault would end the test program, so the reader's side runs in a child
// process of this program and the test looks at how the child ended.
#include <oleacc.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/host_map.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/time_scale.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::WindowDriver;

constexpr char kChildVariable[] = "VC_READER_CHILD";
constexpr char kChildTest[] = "screen_reader_after_unload.child_keeps_the_labels_object";
constexpr DWORD kFaulted = 3;

// IID_IAccessible spelled out (a static link resolves mingw's to a thunk).
constexpr GUID kIidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// A window of the host's own thread: the reader's helper asks for the
// label's object from here, so it gets the object itself, not a proxy.
constexpr UINT kTakeObject = WM_APP + 1;
IAccessible* g_kept = nullptr;

LRESULT CALLBACK ReaderWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kTakeObject) {
    ::AccessibleObjectFromWindow(reinterpret_cast<HWND>(lParam), OBJID_CLIENT, kIidAccessible,
                                 reinterpret_cast<void**>(&g_kept));
    return 0;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

LONG WINAPI EndOnFault(EXCEPTION_POINTERS*) { ::ExitProcess(kFaulted); }

TEST(screen_reader_after_unload, child_keeps_the_labels_object) {
  if (!std::getenv(kChildVariable)) GTEST_SKIP() << "the reader's side: run by the test below";
  ::SetErrorMode(SEM_NOGPFAULTERRORBOX);
  ::SetUnhandledExceptionFilter(&EndOnFault);
  ::OleInitialize(nullptr);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = &ReaderWindow;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "VcardTestScreenReader";
  ::RegisterClassA(&windowClass);
  HWND reader = ::CreateWindowA("VcardTestScreenReader", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, nullptr);
  ASSERT_TRUE(reader);
  {
    test::LoadedModule module;
    ASSERT_TRUE(module.Loaded()) << test::ModulePath();
    test::HostExchange map(test::HostTable(test::HelperLines()));
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(100);
      if (HWND label = WindowDriver::FindChild(form, "VcardModuleHtmlLabel"))
        ::SendMessageA(reader, kTakeObject, 0, reinterpret_cast<LPARAM>(label));
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    });
    EXPECT_EQ(module.Run(map.Name()), 0);
  }  // the host frees the library
  ASSERT_TRUE(g_kept);
  VARIANT self;
  ::VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  // The window is gone: the object answers that it is no longer connected.
  EXPECT_EQ(g_kept->get_accName(self, &name), CO_E_OBJNOTCONNECTED);
  g_kept->Release();
  ::DestroyWindow(reader);
  ::OleUninitialize();
}

TEST(screen_reader_after_unload, a_readers_object_kept_past_free_library_answers_not_connected) {
  char self[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string command = std::string("\"") + self + "\" --gtest_filter=" + kChildTest;
  ::SetEnvironmentVariableA(kChildVariable, "1");
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  const BOOL started = ::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &child);
  ::SetEnvironmentVariableA(kChildVariable, nullptr);
  ASSERT_TRUE(started);
  DWORD exitCode = STILL_ACTIVE;
  if (::WaitForSingleObject(child.hProcess, DWORD(60000 * test::TimeScale())) != WAIT_OBJECT_0)
    ::TerminateProcess(child.hProcess, 1);
  ::WaitForSingleObject(child.hProcess, INFINITE);
  ::GetExitCodeProcess(child.hProcess, &exitCode);
  ::CloseHandle(child.hThread);
  ::CloseHandle(child.hProcess);
  EXPECT_NE(exitCode, kFaulted) << "the reader's call faulted in the freed library";
  EXPECT_EQ(exitCode, 0u);
}

}  // namespace
}  // namespace vc
