// Not a test: scripts/screenshots.sh runs it to pose the module's window
// for the documentation's pictures. It shows the real window with chosen
// targets and, for each tab, leaves a "ready" file in the folder named by
// VC_SCREENSHOT_HANDSHAKE and waits for the script's "done" file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::WindowDriver;

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Says a pose is ready and waits until its picture was taken.
bool Pose(const std::string& folder, const std::string& name) {
  std::ofstream(folder + name + ".ready") << name;
  for (int waited = 0; waited < 30000; waited += 50) {
    if (Exists(folder + name + ".done")) return true;
    ::Sleep(50);
  }
  return false;
}

TEST(module_screenshots, DISABLED_poses_both_tabs_for_the_camera) {
  char folder[MAX_PATH] = {};
  ASSERT_GT(::GetEnvironmentVariableA("VC_SCREENSHOT_HANDSHAKE", folder, MAX_PATH), 0u);
  const std::string handshake = std::string(folder) + "\\";
  const std::string ini = test::TestProgramFolder() + "UserMode.INI";
  std::ofstream(ini, std::ios::binary)
      << "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=0\r\nVCard.Plugin.cell.Fieldnumber=1\r\n"
         "VCard.Plugin.FaxNum.Fieldnumber=2\r\nVCard.Plugin.email.Fieldnumber=19\r\n";

  test::LoadedModule module;
  ASSERT_TRUE(module.Loaded());
  test::HostExchange map(test::HostTable(test::HelperLines()));
  bool posed = false;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(400);
      posed = Pose(handshake, "tab1");
      WindowDriver::PostKey(WindowDriver::FindChild(form, "SysTabControl32"), VK_RIGHT);
      WindowDriver::Pause(400);
      posed = Pose(handshake, "tab2") && posed;
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    }, 70000);
    EXPECT_EQ(module.Run(map.Name()), 0);
  }
  ::DeleteFileA(ini.c_str());
  EXPECT_TRUE(posed);
}

}  // namespace
}  // namespace vc
