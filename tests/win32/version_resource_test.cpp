// The module's version resource as Windows reads it from the file
// (GetFileVersionInfo), the way a file's properties and an installer see
// it: the build's version in numbers and texts, the maker's texts, and the
// name the file is shipped under. The test prints what it read, so a log of
// a run shows the version of the module under test.
#include "shell/win32/win32_api.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/win32/module_files.h"
#include "vcardmod_version.h"

namespace vc {
namespace {

class VersionBlock {
 public:
  explicit VersionBlock(const std::string& file) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(file.c_str(), &ignored);
    if (size == 0) return;
    bytes_.resize(size);
    if (!::GetFileVersionInfoA(file.c_str(), 0, size, bytes_.data())) bytes_.clear();
  }
  bool Read() const { return !bytes_.empty(); }

  const VS_FIXEDFILEINFO* Fixed() const {
    void* value = nullptr;
    UINT size = 0;
    if (!Query("\\", value, size) || size < sizeof(VS_FIXEDFILEINFO)) return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(value);
  }

  // A text of the first language the resource lists; "<none>" when missing.
  std::string Text(const char* name) const {
    void* value = nullptr;
    UINT size = 0;
    if (!Query("\\VarFileInfo\\Translation", value, size) || size < 2 * sizeof(WORD)) return "<none>";
    const WORD* language = static_cast<const WORD*>(value);
    char path[96];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", language[0], language[1], name);
    if (!Query(path, value, size) || size == 0) return "<none>";
    const char* text = static_cast<const char*>(value);
    return std::string(text, strnlen(text, size));
  }

 private:
  bool Query(const char* path, void*& value, UINT& size) const {
    return ::VerQueryValueA(bytes_.data(), path, &value, &size) != 0;
  }
  std::vector<char> bytes_;
};

TEST(version_resource, windows_reads_the_build_version_and_the_shipped_name_from_the_module) {
  const VersionBlock block(test::ModulePath());
  ASSERT_TRUE(block.Read()) << "no version resource in " << test::ModulePath();

  const VS_FIXEDFILEINFO* fixed = block.Fixed();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, DWORD(MAKELONG(VC_VERSION_MINOR, VC_VERSION_MAJOR)));
  EXPECT_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(VC_VERSION_BUILD, VC_VERSION_PATCH)));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, DWORD(VFT_DLL));

  const struct {
    const char* name;
    std::string expected;
  } texts[] = {
      {"FileVersion", VC_FILE_VERSION},       {"ProductVersion", VC_PRODUCT_VERSION},
      {"FileDescription", VC_FILE_DESCRIPTION}, {"OriginalFilename", "vcardmod.dll"},
      {"CompanyName", VC_COMPANY_NAME},       {"LegalCopyright", VC_LEGAL_COPYRIGHT},
  };
  std::string report;
  for (const auto& t : texts) {
    const std::string text = block.Text(t.name);
    EXPECT_EQ(text, t.expected) << t.name;
    report += std::string(report.empty() ? "" : ", ") + t.name + " \"" + text + "\"";
  }
  std::printf("vcardmod.dll version resource (GetFileVersionInfo): %s\n", report.c_str());
}

}  // namespace
}  // namespace vc
