// UserMode.INI rewritten by the real Windows platform: replaced by a new
// file that takes over the old one's attributes and security, or, where no
// new file can be made beside it, rewritten in place.
#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <string>

#include "core/services/user_settings.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

const char kKey[] = "VCard.Plugin.TelNum.Fieldnumber";
const char kHostText[] = "[HOST]\r\nWert=1\r\n\r\n";

std::string AccessRights(const std::string& path) {
  char descriptor[4096];
  DWORD needed = 0;
  if (!::GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor, sizeof descriptor,
                          &needed))
    return "<unreadable>";
  char* text = nullptr;
  if (!::ConvertSecurityDescriptorToStringSecurityDescriptorA(
          descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr))
    return "<unconvertible>";
  std::string result = text;
  ::LocalFree(text);
  return result;
}

TEST(settings_file, a_folder_that_takes_no_new_file_gets_the_file_rewritten_in_place) {
  test::TempHost host;
  host.Write("UserMode.INI", kHostText);
  // What the new file needs cannot be made: as in a read-only folder.
  ASSERT_TRUE(::CreateDirectoryA(host.Path("UserMode.INI.new").c_str(), nullptr));
  WriteUserSettingInt(kKey, 3, "");
  EXPECT_EQ(host.Read("UserMode.INI"), std::string(kHostText) + "[MODE]\r\n" + kKey + "=3\r\n\r\n");
  EXPECT_EQ(ReadUserSettingInt(kKey, -1, "", false), 3);
  ::RemoveDirectoryA(host.Path("UserMode.INI.new").c_str());
}

TEST(settings_file, a_replaced_file_keeps_its_attributes_and_security) {
  test::TempHost host;
  host.Write("UserMode.INI", kHostText);
  const std::string path = host.Path("UserMode.INI");
  PSECURITY_DESCRIPTOR everyone = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorA(
      "D:P(A;;FA;;;SY)(A;;FA;;;WD)", SDDL_REVISION_1, &everyone, nullptr));
  ASSERT_TRUE(::SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, everyone));
  ::LocalFree(everyone);
  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  const std::string rights = AccessRights(path);

  WriteUserSettingInt(kKey, 5, "");
  EXPECT_EQ(ReadUserSettingInt(kKey, -1, "", false), 5);
  EXPECT_NE(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(AccessRights(path), rights);
  EXPECT_EQ(::GetFileAttributesA((path + ".new").c_str()), INVALID_FILE_ATTRIBUTES);
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace vc
