#include "core/theme/colour_scheme.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(colour_scheme, keys_ignore_case_first_wins_and_nothing_is_trimmed) {
  const ColourScheme scheme(
      "DEBUGOUTPUT\r\n"
      "tflatbutton_color=clyellow\r\n"
      "TFlatButton_Color=clRed\n"
      "TPanel_Color =clRed\r"
      "TPanel_BevelOuter= 2\r\n"
      "Form.a|Color=x=y\r\n"
      "kein Eintrag\r\n"
      "=leer");
  std::string value;
  EXPECT_TRUE(scheme.FindValue("TFLATBUTTON_COLOR", value));
  EXPECT_EQ(value, "clyellow");
  EXPECT_FALSE(scheme.FindValue("TPanel_Color", value));
  EXPECT_TRUE(scheme.FindValue("TPanel_Color ", value));
  EXPECT_EQ(value, "clRed");
  EXPECT_TRUE(scheme.FindValue("Form.A|color", value));
  EXPECT_EQ(value, "x=y");
  EXPECT_FALSE(scheme.FindValue("kein Eintrag", value));
  EXPECT_FALSE(scheme.FindValue("DEBUGOUTPUT", value));
  EXPECT_EQ(scheme.Lines().front(), "DEBUGOUTPUT");
  EXPECT_EQ(scheme.Lines().size(), 8u);
  EXPECT_TRUE(ColourScheme("").Empty());
}

TEST(colour_scheme, colours_and_integers_count_as_absent_when_they_do_not_read) {
  const ColourScheme scheme(
      "gelb=clYellow\nrot=$0000FF\nwort=Sonnengelb\n"
      "null=0\nminus=-1\nhex=$10\ntext=zwei\nleer=\nblank= 5\n");
  TColor colour = 0;
  EXPECT_TRUE(FindSchemeColour(scheme, "GELB", colour));
  EXPECT_EQ(colour, 0x00FFFF);
  EXPECT_TRUE(FindSchemeColour(scheme, "rot", colour));
  EXPECT_EQ(colour, 0x0000FF);
  EXPECT_FALSE(FindSchemeColour(scheme, "wort", colour));
  EXPECT_FALSE(FindSchemeColour(scheme, "fehlt", colour));

  struct Case {
    const char* key;
    bool found;
    int value;
  };
  const Case cases[] = {{"null", true, 0},  {"minus", false, 0}, {"hex", true, 16},
                        {"text", false, 0}, {"leer", false, 0},  {"fehlt", false, 0},
                        {"blank", true, 5}};
  for (const Case& c : cases) {
    int value = 99;
    EXPECT_EQ(FindSchemeInteger(scheme, c.key, value), c.found) << c.key;
    if (c.found) {
      EXPECT_EQ(value, c.value) << c.key;
    }
  }
}

}  // namespace
}  // namespace vc
