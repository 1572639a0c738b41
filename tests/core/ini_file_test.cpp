#include "core/services/ini_file.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

IniFile Loaded(const std::string& text) {
  IniFile ini;
  ini.Load(text);
  return ini;
}

TEST(ini_file, load_and_save_normalise_the_layout) {
  struct Case { const char* name; std::string text; std::string saved; };
  const Case cases[] = {
      {"empty", "", ""},
      {"lines before the first section and blank lines go",
       "junk\r\n;top\r\n[A]\r\n\r\nx=1\r\n \t\r\n;note\r\nplain\r\n\r\n\r\n[B]\r\ny=2",
       "[A]\r\nx=1\r\n;note\r\nplain\r\n\r\n[B]\r\ny=2\r\n\r\n"},
      {"sections without lines are left out", "[A]\r\n\r\n[B]\r\nx=1\r\n[C]\r\n",
       "[B]\r\nx=1\r\n\r\n"},
      {"CR, LF and CR LF all end lines", "[A]\nx=1\ry=2\r\n\n[B]\r\rz=3",
       "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n\r\n"},
      {"an end-of-file character alone is blank", "[A]\r\nx=1\r\n\x1A\r\n\x1A",
       "[A]\r\nx=1\r\n\r\n"},
      {"the later of two same sections is dropped with its lines",
       "[Mode]\r\nx=1\r\n[MODE]\r\nx=2\r\ny=3\r\n[B]\r\nz=4\r\n[mode]\r\nw=5\r\n",
       "[Mode]\r\nx=1\r\n\r\n[B]\r\nz=4\r\n\r\n"},
      {"lines are verbatim", "[A]\r\n  x = 1 \r\n\t;c\r\n [B]\r\n[C] \r\n",
       "[A]\r\n  x = 1 \r\n\t;c\r\n [B]\r\n[C] \r\n\r\n"},
      {"brackets alone", "[]\r\nx=1\r\n[\r\n]\r\n", "[]\r\nx=1\r\n[\r\n]\r\n\r\n"},
  };
  for (const auto& c : cases) {
    IniFile ini = Loaded(c.text);
    EXPECT_EQ(ini.Save(), c.saved) << c.name;
    EXPECT_FALSE(ini.Changed()) << c.name;
    EXPECT_EQ(Loaded(ini.Save()).Save(), c.saved) << c.name;
  }
}

TEST(ini_file, finds_entries_by_section_and_key_in_any_ascii_case) {
  const IniFile ini = Loaded(
      "[Mode]\r\n;Key=comment\r\nKey=first\r\nkey=second\r\nSpaced =x\r\n"
      "Path=C:\\a=b\r\nEmpty=\r\n=nokey\r\n[MÖDE]\r\nUmlaut=1\r\n");
  struct Case { const char* section; const char* key; bool found; const char* value; };
  const Case cases[] = {
      {"MODE", "KEY", true, "first"},
      {"mode", "key", true, "first"},
      {"Mode", "Spaced", false, ""},
      {"Mode", "Spaced ", true, "x"},
      {"Mode", "Path", true, "C:\\a=b"},
      {"Mode", "Path=C:\\a", false, ""},
      {"Mode", "Empty", true, ""},
      {"Mode", "", true, "nokey"},
      {"Mode", "Missing", false, ""},
      {"Other", "Key", false, ""},
      {"mÖde", "Umlaut", true, "1"},
      {"Möde", "Umlaut", false, ""},  // letters beyond ASCII match only in their own case
  };
  for (const auto& c : cases) {
    std::string value = "unchanged";
    EXPECT_EQ(ini.FindValue(c.section, c.key, value), c.found) << c.section << "/" << c.key;
    if (c.found) {
      EXPECT_EQ(value, c.value) << c.section << "/" << c.key;
    }
    EXPECT_EQ(ini.ReadString(c.section, c.key, "dflt"), c.found ? c.value : "dflt");
  }
}

TEST(ini_file, writes_in_place_or_at_the_end_of_the_section) {
  const std::string host = "[Host]\r\na=1\r\n[Mode]\r\n;comment\r\nkey=old\r\nplain\r\n[Last]\r\nb=2\r\n";
  struct Case { const char* name; std::string section, key, value; std::string saved; };
  const Case cases[] = {
      {"replaced in place with the caller's case", "MODE", "KEY", "new",
       "[Host]\r\na=1\r\n\r\n[Mode]\r\n;comment\r\nKEY=new\r\nplain\r\n\r\n[Last]\r\nb=2\r\n\r\n"},
      {"a case-only difference is a change", "Mode", "Key", "old",
       "[Host]\r\na=1\r\n\r\n[Mode]\r\n;comment\r\nKey=old\r\nplain\r\n\r\n[Last]\r\nb=2\r\n\r\n"},
      {"new key at the end of its section", "mode", "New", "1",
       "[Host]\r\na=1\r\n\r\n[Mode]\r\n;comment\r\nkey=old\r\nplain\r\nNew=1\r\n\r\n"
       "[Last]\r\nb=2\r\n\r\n"},
      {"new section after the last one", "Extra", "k", "v",
       "[Host]\r\na=1\r\n\r\n[Mode]\r\n;comment\r\nkey=old\r\nplain\r\n\r\n[Last]\r\nb=2\r\n\r\n"
       "[Extra]\r\nk=v\r\n\r\n"},
  };
  for (const auto& c : cases) {
    IniFile ini = Loaded(host);
    EXPECT_TRUE(ini.WriteString(c.section, c.key, c.value)) << c.name;
    EXPECT_TRUE(ini.Changed()) << c.name;
    EXPECT_EQ(ini.Save(), c.saved) << c.name;
    EXPECT_EQ(Loaded(ini.Save()).ReadString(c.section, c.key, "?"), c.value) << c.name;
  }
}

TEST(ini_file, writing_the_stored_line_again_changes_nothing) {
  IniFile ini = Loaded("[Mode]\r\nkey=old\r\n");
  EXPECT_TRUE(ini.WriteString("mode", "key", "old"));
  EXPECT_FALSE(ini.Changed());

  EXPECT_TRUE(ini.WriteString("Fresh", "k", "v"));
  IniFile again = Loaded(ini.Save());
  EXPECT_TRUE(again.WriteString("Fresh", "k", "v"));
  EXPECT_TRUE(again.WriteString("Mode", "key", "old"));
  EXPECT_FALSE(again.Changed());
}

TEST(ini_file, a_value_cannot_break_its_line) {
  IniFile ini = Loaded("[Mode]\r\nother=1\r\n");
  EXPECT_TRUE(ini.WriteString("Mode", "k", "a\r\n[Evil]\r\nother=2\nb\rc"));
  EXPECT_EQ(ini.Save(), "[Mode]\r\nother=1\r\nk=a  [Evil]  other=2 b c\r\n\r\n");
  IniFile reloaded = Loaded(ini.Save());
  EXPECT_EQ(reloaded.ReadString("Mode", "other", "?"), "1");
  EXPECT_EQ(reloaded.ReadString("Mode", "k", "?"), "a  [Evil]  other=2 b c");
  EXPECT_EQ(reloaded.ReadString("Evil", "other", "?"), "?");
}

TEST(ini_file, refuses_lines_that_would_not_read_back) {
  const std::string host = "[Mode]\r\nother=1\r\n";
  struct Case { const char* name; std::string section, key, value; };
  const Case cases[] = {
      {"empty key", "Mode", "", "v"},
      {"'=' in the key", "Mode", "a=b", "v"},
      {"LF in the key", "Mode", "a\nother", "v"},
      {"CR in the key", "Mode", "a\r", "v"},
      {"line break in the section", "Mode]\r\n[X", "k", "v"},
      {"line reads as a section header", "Mode", "[k", "v]"},
  };
  for (const auto& c : cases) {
    IniFile ini = Loaded(host);
    EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value)) << c.name;
    EXPECT_FALSE(ini.Changed()) << c.name;
    EXPECT_EQ(ini.Save(), "[Mode]\r\nother=1\r\n\r\n") << c.name;
  }
}

}  // namespace
}  // namespace vc
