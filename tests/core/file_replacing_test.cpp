// The decision of WriteFileSafely through a platform whose steps fail on
// demand, over the real files of a temporary folder.
#include "core/platform/file_replacing.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_host.h"

namespace vc {
namespace {

// The folder takes no new file, a new file is cut short, the replace is
// refused, or the replace removes the old file before it fails (Windows'
// ERROR_UNABLE_TO_MOVE_REPLACEMENT), and then the move and the direct write
// may fail as well.
class FailingPlatform : public OverridingPlatform {
 public:
  using OverridingPlatform::OverridingPlatform;
  bool WriteFile(const std::string& path, const std::string& content) override {
    const bool isNew = path.size() > 4 && path.compare(path.size() - 4, 4, ".new") == 0;
    if (isNew && noNewFile) return false;
    if (isNew && newFileCutShort) {
      OverridingPlatform::WriteFile(path, content.substr(0, content.size() / 2));
      return false;
    }
    if (!isNew && directWriteRefused) return false;
    return OverridingPlatform::WriteFile(path, content);
  }
  bool ReplaceByNewFile(const std::string& target, const std::string& newFile) override {
    if (oldFileLostOnReplace && FileExists(target)) {
      RemoveFile(target);
      return false;
    }
    if (moveRefused) return false;
    return !replaceRefused && OverridingPlatform::ReplaceByNewFile(target, newFile);
  }
  bool noNewFile = false;
  bool newFileCutShort = false;
  bool replaceRefused = false;
  bool oldFileLostOnReplace = false;
  bool moveRefused = false;
  bool directWriteRefused = false;
};

TEST(write_file_safely, replaces_by_a_new_file_rewrites_in_place_only_when_none_can_be_made) {
  struct Case {
    const char* name;
    bool noNewFile, newFileCutShort, replaceRefused;
    bool written;
  };
  const Case cases[] = {
      {"the new file replaces the old one", false, false, false, true},
      {"no new file can be made: rewritten in place", true, false, false, true},
      {"a new file cut short: the old one stays", false, true, false, false},
      {"the replace is refused: the old one stays", false, false, true, false},
  };
  for (const Case& c : cases) {
    test::TempHost host;
    host.Write("UserMode.INI", "[MODE]\r\nalt=1\r\n");
    FailingPlatform platform(DefaultPlatform());
    platform.noNewFile = c.noNewFile;
    platform.newFileCutShort = c.newFileCutShort;
    platform.replaceRefused = c.replaceRefused;
    const std::string content = "[MODE]\r\nalt=1\r\nneu=2\r\n";
    EXPECT_EQ(WriteFileSafely(platform, host.Path("UserMode.INI"), content), c.written) << c.name;
    EXPECT_EQ(host.Read("UserMode.INI"), c.written ? content : "[MODE]\r\nalt=1\r\n") << c.name;
    EXPECT_FALSE(DefaultPlatform().FileExists(host.Path("UserMode.INI.new"))) << c.name;
  }
}

}  // namespace
}  // namespace vc

namespace vc {
namespace {

TEST(write_file_safely, a_replace_that_loses_the_old_file_never_leaves_neither_copy) {
  struct Case {
    const char* name;
    bool moveRefused, directWriteRefused;
    bool written, newFileStays;
  };
  const Case cases[] = {
      {"the new file is moved into place", false, false, true, false},
      {"the move fails: the content is written in place", true, false, true, false},
      {"nothing can be written: the new file stays", true, true, false, true},
  };
  const std::string content = "; Hauptprogramm\r\n[MODE]\r\nalt=1\r\nneu=2\r\n";
  for (const Case& c : cases) {
    test::TempHost host;
    host.Write("UserMode.INI", "; Hauptprogramm\r\n[MODE]\r\nalt=1\r\n");
    FailingPlatform platform(DefaultPlatform());
    platform.oldFileLostOnReplace = true;
    platform.moveRefused = c.moveRefused;
    platform.directWriteRefused = c.directWriteRefused;
    EXPECT_EQ(WriteFileSafely(platform, host.Path("UserMode.INI"), content), c.written) << c.name;
    if (c.written) {
      EXPECT_EQ(host.Read("UserMode.INI"), content) << c.name;
    }
    EXPECT_EQ(DefaultPlatform().FileExists(host.Path("UserMode.INI.new")), c.newFileStays) << c.name;
    if (c.newFileStays) {
      EXPECT_EQ(host.Read("UserMode.INI.new"), content) << c.name;
    }
  }
}

}  // namespace
}  // namespace vc
