#include "core/services/ini_file.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

IniFile Loaded(const std::string& text) {
  IniFile ini;
  ini.Load(text);
  return ini;
}

TEST(ini_file, saves_what_it_loaded_byte_for_byte) {
  const std::string cases[] = {
      "",
      "; Einstellungen des Hauptprogramms\r\nVersion=7\r\n[MODE]\r\nx=1\r\n\r\n"
      "[MODE]\r\nHauptprogramm.Fenster=maximiert\r\n",
      "[A]\r\n\r\nx=1\r\n \t\r\n;note\r\n\r\n\r\n[B]\r\ny=2",
      "[A]\r\n\r\n[B]\r\nx=1\r\n[C]\r\n",
      "[A]\nx=1\ry=2\r\n\n[B]\r\rz=3\n\r",
      "[A]\r\nx=1\r\n\x1A\r\n\x1A",
      std::string("[A]\r\nx=\0\xFF\r\n", 10),
      "[A]\r\n  x = 1 \r\n\t;c\r\n [B]\r\n[C] \r\n[]\r\n[\r\n]\r\n",
  };
  for (const std::string& text : cases) {
    IniFile ini = Loaded(text);
    EXPECT_EQ(ini.Save(), text) << ::testing::PrintToString(text);
    EXPECT_FALSE(ini.Changed());
  }
}

TEST(ini_file, reads_only_the_first_section_of_a_name) {
  const IniFile ini = Loaded(
      "Version=7\r\n[Mode]\r\nx=1\r\n[MODE]\r\nx=2\r\ny=3\r\n[B]\r\nz=4\r\n[mode]\r\nw=5\r\n");
  std::string value;
  EXPECT_EQ(ini.ReadString("MODE", "x", "?"), "1");
  EXPECT_FALSE(ini.FindValue("MODE", "y", value));
  EXPECT_FALSE(ini.FindValue("MODE", "w", value));
  EXPECT_FALSE(ini.FindValue("MODE", "Version", value));
  EXPECT_EQ(ini.ReadString("b", "z", "?"), "4");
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

TEST(ini_file, a_write_changes_its_own_line_and_keeps_every_other_byte_in_place) {
  // Lines before the first section, a repeated section, blank lines, an
  // end-of-file character and a bare LF: all the host's, all kept.
  const std::string top = "; Einstellungen des Hauptprogramms\r\nVersion=7\r\n";
  const std::string mode = "[Mode]\r\n;comment\r\nkey=old\nplain\r\n";
  const std::string rest = "\r\n\r\n[MODE]\r\nHauptprogramm.Fenster=maximiert\r\nNew=0\r\n[Last]\r\nb=2\r\n\x1A";
  struct Case { const char* name; std::string section, key, value; std::string saved; };
  const Case cases[] = {
      {"replaced in place with the caller's case and its own line break", "MODE", "KEY", "new",
       top + "[Mode]\r\n;comment\r\nKEY=new\nplain\r\n" + rest},
      {"a case-only difference is a change", "Mode", "Key", "old",
       top + "[Mode]\r\n;comment\r\nKey=old\nplain\r\n" + rest},
      {"a new key after the first section's last line, not in the repeated one", "mode", "New",
       "1", top + mode + "New=1\r\n" + rest},
      {"a new key of the last section goes in front of the end-of-file character", "last", "c",
       "3", top + mode + "\r\n\r\n[MODE]\r\nHauptprogramm.Fenster=maximiert\r\nNew=0\r\n[Last]\r\nb=2\r\nc=3\r\n\x1A"},
      {"a new section at the end", "Extra", "k", "v",
       top + mode + rest + "\r\n[Extra]\r\nk=v\r\n\r\n"},
  };
  for (const auto& c : cases) {
    IniFile ini = Loaded(top + mode + rest);
    EXPECT_TRUE(ini.WriteString(c.section, c.key, c.value)) << c.name;
    EXPECT_TRUE(ini.Changed()) << c.name;
    EXPECT_EQ(ini.Save(), c.saved) << c.name;
    EXPECT_EQ(Loaded(ini.Save()).ReadString(c.section, c.key, "?"), c.value) << c.name;
  }
}

TEST(ini_file, a_line_is_added_behind_a_last_line_without_a_line_break) {
  struct Case { std::string text, section, saved; };
  const Case cases[] = {
      {"[Mode]\r\nx=1", "Mode", "[Mode]\r\nx=1\r\nk=v\r\n"},
      {"[Mode]", "Mode", "[Mode]\r\nk=v\r\n"},
      {"[Mode]\r\n\r\n\r\n[B]", "Mode", "[Mode]\r\nk=v\r\n\r\n\r\n[B]"},
      {"Version=7", "Mode", "Version=7\r\n\r\n[Mode]\r\nk=v\r\n\r\n"},
      {"", "Mode", "[Mode]\r\nk=v\r\n\r\n"},
  };
  for (const auto& c : cases) {
    IniFile ini = Loaded(c.text);
    EXPECT_TRUE(ini.WriteString(c.section, "k", "v"));
    EXPECT_EQ(ini.Save(), c.saved) << ::testing::PrintToString(c.text);
  }
}

// The host's lines keep the line break they were read with when a line is
// added behind them, as every other byte of the file is kept: only a last
// line without any break gets the CR LF that new lines end in.
TEST(ini_file, a_line_added_at_the_end_keeps_the_line_break_of_the_line_before) {
  struct Case { std::string text, section, saved; };
  const Case cases[] = {
      {"[Mode]\nx=1\n", "Mode", "[Mode]\nx=1\nk=v\r\n"},
      {"[Mode]\rx=1\r", "Mode", "[Mode]\rx=1\rk=v\r\n"},
      {"[Mode]\n", "Mode", "[Mode]\nk=v\r\n"},
      {"[Mode]\nx=1\n\n", "Mode", "[Mode]\nx=1\nk=v\r\n\n"},
      {"[Host]\nx=1\n", "Mode", "[Host]\nx=1\n\r\n[Mode]\r\nk=v\r\n\r\n"},
      {"[Host]\nx=1\n\n", "Mode", "[Host]\nx=1\n\n[Mode]\r\nk=v\r\n\r\n"},
      {"[Mode]\nx=1", "Mode", "[Mode]\nx=1\r\nk=v\r\n"},
  };
  for (const auto& c : cases) {
    IniFile ini = Loaded(c.text);
    EXPECT_TRUE(ini.WriteString(c.section, "k", "v"));
    EXPECT_EQ(ini.Save(), c.saved) << ::testing::PrintToString(c.text);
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
  EXPECT_EQ(ini.Save(), "[Mode]\r\nother=1\r\nk=a  [Evil]  other=2 b c\r\n");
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
    EXPECT_EQ(ini.Save(), host) << c.name;
  }
}

}  // namespace
}  // namespace vc
