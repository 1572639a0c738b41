// The module's cursors, loaded from the DLL's resources as the library
// does when it is loaded.
#include "shell/win32/cursors.h"

#include <gtest/gtest.h>

#include <set>

#include "core/ui/types.h"
#include "shell/win32/unique_any.h"
#include "tests/win32/module_files.h"

namespace vc::win {
namespace {

// GetFileAttributesA returns INVALID_FILE_ATTRIBUTES when the name does not exist.
bool FileExists(const char* name) { return ::GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES; }

TEST(cursors, the_six_module_cursors_load_without_a_file_in_the_current_folder) {
  test::ModuleResources resources;
  ASSERT_TRUE(resources.Get()) << test::ModulePath();
  ::DeleteFileA("Temp.ani");
  RegisterModuleCursors(resources.Get());
  std::set<HCURSOR> distinct;
  for (int number : {ui::crXHand, ui::crXMagnify, ui::crXMove, ui::crPrintAnimated,
                     ui::crWaitAnimated, ui::crPdfAnimated}) {
    HCURSOR cursor = RegisteredCursor(number);
    EXPECT_TRUE(cursor) << number;
    EXPECT_EQ(CursorForNumber(number), cursor);
    distinct.insert(cursor);
  }
  // Six distinct handles: no two numbers share a cursor.
  EXPECT_EQ(distinct.size(), 6u);
  EXPECT_FALSE(FileExists("Temp.ani"));

  ICONINFO info{};
  ASSERT_TRUE(::GetIconInfo(RegisteredCursor(ui::crXHand), &info));
  // GetIconInfo creates both bitmaps for the caller, and these wrappers delete them at the end of
  // scope.
  const unique_hbitmap mask(info.hbmMask), colour(info.hbmColor);  // the caller's to free
  // fIcon false marks a cursor; its hotspot sits at (10, 1).
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 10u);
  EXPECT_EQ(info.yHotspot, 1u);

  ReleaseModuleCursors();
  // After release, a registered number looks up to null.
  EXPECT_EQ(RegisteredCursor(ui::crWaitAnimated), nullptr);
}

TEST(cursors, standard_numbers_map_to_system_cursors_and_the_rest_to_the_arrow) {
  HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
  EXPECT_EQ(CursorForNumber(ui::crDefault), arrow);
  EXPECT_EQ(CursorForNumber(ui::crHourGlass), ::LoadCursorA(nullptr, IDC_WAIT));
  EXPECT_EQ(CursorForNumber(ui::crHandPoint), ::LoadCursorA(nullptr, IDC_HAND));
  // An unknown number such as 4711 falls back to the arrow, as does an animated cursor that this
  // test never registered.
  EXPECT_EQ(CursorForNumber(4711), arrow);
  EXPECT_EQ(CursorForNumber(ui::crWaitAnimated), arrow) << "not registered: the arrow";
}

}  // namespace
}  // namespace vc::win
