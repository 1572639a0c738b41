/*
 * Checks ParseSchemeColour against a table of texts, each with whether it should parse and, if it
 * does, the 32-bit value it should give.
 */
#include "core/theme/scheme_colours.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(scheme_colours, names_and_numbers_give_colour_values) {
  struct Case {
    const char* text;
    bool valid;
    std::uint32_t colour;
  };
  // Names match in any letter case but not with a space before or after. A "$" reads hexadecimal,
  // so nine hex digits are rejected. "-1" gives all 32 bits set.
  const Case cases[] = {
      {"clYellow", true, 0x00FFFF},     {"clyellow", true, 0x00FFFF},
      {"CLRED", true, 0x0000FF},        {"clMaroon", true, 0x000080},
      {"clAqua", true, 0xFFFF00},       {"clBtnFace", true, 0x8000000F},
      {"clScrollBar", true, 0x80000000}, {"clInfoBk", true, 0x80000018},
      {"cl3DDkShadow", true, 0x80000015}, {"clNone", true, 0x1FFFFFFF},
      {"$0000FF", true, 0x0000FF},      {"$80000005", true, 0x80000005},
      {"255", true, 255},               {"-1", true, 0xFFFFFFFF},
      {"clRot", false, 0},              {"clRed ", false, 0},
      {" clRed", false, 0},             {"", false, 0},
      {"$", false, 0},                  {"12ab", false, 0},
      {"$1FFFFFFFF", false, 0},
  };
  for (const Case& c : cases) {
    // The output starts at 12345, so a parse that reports success without writing is caught. After
    // a failed parse the value is not checked.
    TColor colour = 12345;
    EXPECT_EQ(ParseSchemeColour(c.text, colour), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(std::uint32_t(colour), c.colour) << c.text;
    }
  }
}

}  // namespace
}  // namespace vc
