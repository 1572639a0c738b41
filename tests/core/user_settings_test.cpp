/*
 * Tests the user settings functions against a real UserMode.INI in a fresh host folder, where
 * values live under a [MODE] section. host_ is given a CountingPlatform so each write the
 * functions make is counted, while the fixture's helpers reach the file through DefaultPlatform()
 * and add nothing to that count. Tests put raw file text with PutIni, call the functions, then
 * compare the exact bytes, including section and key case, line breaks, quoting and what stays
 * unchanged.
 */
#include "core/services/user_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "core/platform/platform.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

namespace fs = std::filesystem;

// Counts every write so that a test can tell "not rewritten" from "rewritten
// with the same bytes", which no file time resolves reliably.
class CountingPlatform : public OverridingPlatform {
 public:
  using OverridingPlatform::OverridingPlatform;
  // Both write paths count, whichever the settings code uses; the count rises before the call, so
  // it includes failed writes.
  bool WriteFileReplacing(const std::string& path, const std::string& content) override {
    ++writes;
    return OverridingPlatform::WriteFileReplacing(path, content);
  }
  bool WriteFile(const std::string& path, const std::string& content) override {
    ++writes;
    return OverridingPlatform::WriteFile(path, content);
  }
  int writes = 0;
};

// A fresh folder that stands in for the host program's folder.
class user_settings : public ::testing::Test {
 protected:
  std::string IniPath() const { return host_.Path("UserMode.INI"); }
  void PutIni(const std::string& text) {
    ASSERT_TRUE(DefaultPlatform().WriteFile(IniPath(), text));
  }
  std::string IniText() {
    std::string text;
    EXPECT_TRUE(DefaultPlatform().ReadFile(IniPath(), text));
    return text;
  }
  bool IniExists() { return DefaultPlatform().FileExists(IniPath()); }
  // Starts from "stale" so a read that leaves its output alone shows up instead of passing as
  // empty.
  std::string ReadString(const std::string& key, const std::string& defaultValue = "") {
    std::string value = "stale";
    ReadUserSetting(key, value, defaultValue);
    return value;
  }
  // Counts every entry of the host folder, so a temporary or backup file left by a write would
  // show.
  std::size_t FilesInFolder() const {
    return std::size_t(
        std::distance(fs::directory_iterator(host_.Folder()), fs::directory_iterator()));
  }

  CountingPlatform platform_{DefaultPlatform()};
  // Needs platform_ already built, which the member order ensures.
  test::TempHost host_{platform_, "Host.exe"};
};

TEST_F(user_settings, strings_round_trip_through_their_quotes) {
  const char* values[] = {"", "plain", "say \"hi\"", "\"", "\"\"", "a\"\"b", "\"x\" tail",
                          "C:\\Programme\\Müller & Söhne\\", " blanks kept "};
  for (const char* value : values) {
    WriteUserSetting("Text", value);
    EXPECT_EQ(ReadString("Text"), value);
  }
  // Inner quotes are doubled inside the outer pair; a first write to a missing file adds the
  // section and a trailing blank line.
  WriteUserSetting("Text", "a\"b");
  EXPECT_EQ(IniText(), "[MODE]\r\nText=\"a\"\"b\"\r\n\r\n");
}

TEST_F(user_settings, reads_stored_text_as_the_host_or_a_hand_left_it) {
  struct Case { const char* stored; const char* read; };
  // A leading quote starts a quoted value: a doubled quote reads as one and text after the closing
  // quote is dropped. A quote anywhere else, even after a blank, reads empty, and a present but
  // empty key reads empty rather than as the default.
  const Case cases[] = {
      {"C:\\Daten\\Karten\\", "C:\\Daten\\Karten\\"},  // hand-edited, no quotes
      {"abc\"def\"", ""},                              // a quote, but not at the start
      {" \"x\"", ""},
      {"\"quoted\" and more", "quoted"},
      {"\"a\"\"b\" c", "a\"b"},
      {"\"no closing quote", "no closing quote"},
      {"\"\"", ""},
      {"\"", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    PutIni(std::string("[MODE]\r\nText=") + c.stored + "\r\n");
    EXPECT_EQ(ReadString("Text", "dflt"), c.read) << c.stored;
  }
  EXPECT_EQ(ReadString("Missing", "dflt"), "dflt");
  EXPECT_EQ(ReadString("Missing"), "");
  EXPECT_EQ(ReadString("", "dflt"), "");  // an empty key ignores the default too
}

TEST_F(user_settings, reads_integers_in_decimal_and_hexadecimal) {
  struct Case { const char* stored; int read; };
  // Hexadecimal needs 0x, 0X or $ and digits after it; a stray character, quotes or a value beyond
  // int gives the default -1, while INT_MIN still reads.
  const Case cases[] = {
      {"42", 42},      {"-7", -7},      {"0x1F", 31},   {"0X1f", 31}, {"$1F", 31},
      {"$ff", 255},    {"12ab", -1},    {"", -1},       {"0x", -1},   {"$", -1},
      {"1F", -1},      {"0x1G", -1},    {"\"5\"", -1},  {"99999999999", -1},
      {"-2147483648", INT_MIN},
  };
  for (const auto& c : cases) {
    PutIni(std::string("[MODE]\r\nNumber=") + c.stored + "\r\n");
    EXPECT_EQ(ReadUserSettingInt("Number", -1), c.read) << c.stored;
  }
  EXPECT_EQ(ReadUserSettingInt("Missing", 5), 5);
  EXPECT_EQ(ReadUserSettingInt("", 5), 5);

  for (int value : {-1, 0, 17, INT_MIN, INT_MAX}) {
    WriteUserSettingInt("Number", value);
    EXPECT_EQ(ReadUserSettingInt("Number", 99), value);
  }
  WriteUserSettingInt("Number", -1);
  // The number is stored bare and replaces its line in place, so no blank line is added.
  EXPECT_EQ(IniText(), "[MODE]\r\nNumber=-1\r\n");
}

TEST_F(user_settings, same_value_twice_and_reads_leave_the_file_untouched) {
  // Not in the rewrite layout on purpose: any rewrite would show.
  const std::string host =
      ";by hand\r\n[MODE]\r\n\r\nVCard.Plugin.TelNum.Fieldnumber=3\r\n"
      "VCard.Plugin.InitialDir=\"C:\\Karten\\\"\r\n\r\n\r\n[Host]\r\nx=1";
  PutIni(host);
  WriteUserSettingInt("VCard.Plugin.TelNum.Fieldnumber", 3);
  WriteUserSetting("VCard.Plugin.InitialDir", "C:\\Karten\\");
  // The trailing true writes the read value back; it equals what is stored, so nothing is written.
  EXPECT_EQ(ReadUserSettingInt("VCard.Plugin.TelNum.Fieldnumber", -1, "", true), 3);
  std::string value;
  ReadUserSetting("VCard.Plugin.InitialDir", value, "", "", true);
  EXPECT_EQ(value, "C:\\Karten\\");
  ReadUserSetting("Missing", value);
  ReadUserSettingInt("Missing", 1);
  EXPECT_EQ(IniText(), host);
  EXPECT_EQ(platform_.writes, 0);

  WriteUserSettingInt("VCard.Plugin.TelNum.Fieldnumber", 4);
  EXPECT_EQ(platform_.writes, 1);
  const std::string once = IniText();
  // Writing the value already stored is skipped, so the count stays at 1.
  WriteUserSettingInt("VCard.Plugin.TelNum.Fieldnumber", 4);
  EXPECT_EQ(platform_.writes, 1);
  EXPECT_EQ(IniText(), once);
  EXPECT_EQ(FilesInFolder(), 1u);  // nothing left beside the file
}

TEST_F(user_settings, a_write_keeps_every_line_of_the_host_byte_for_byte_and_in_place) {
  const std::string top = "; Einstellungen des Hauptprogramms\r\nVersion=7\r\n\r\n[Host]\r\na=1\r\n\r\n\r\n";
  const std::string rest =
      "[Last]\r\nb=2\r\n\x1A\r\n[MODE]\r\nHauptprogramm.Fenster=maximiert\r\n"
      "VCard.Plugin.email.Fieldnumber=9\n";
  // Section and key names match whatever their case; of the two MODE sections only the first is
  // read and changed.
  PutIni(top + "[mode]\r\nvcard.plugin.initialdir=\"C:\\\"\r\n;note\r\nX=1\r\n\r\n" + rest);
  std::string value;
  ReadUserSetting("VCard.Plugin.InitialDir", value);
  EXPECT_EQ(value, "C:\\");
  EXPECT_EQ(ReadUserSettingInt("VCard.Plugin.email.Fieldnumber", -1), -1);  // the first section wins

  WriteUserSetting("VCard.Plugin.InitialDir", "D:\\Karten\\");
  WriteUserSettingInt("VCard.Plugin.email.Fieldnumber", 2);
  // The changed line takes the key as the call writes it but keeps its place; the new key goes
  // after the section's last non-blank line, and the later sections, the \x1A line and the final
  // LF-only line stay as they were.
  EXPECT_EQ(IniText(), top +
                           "[mode]\r\nVCard.Plugin.InitialDir=\"D:\\Karten\\\"\r\n;note\r\nX=1\r\n"
                           "VCard.Plugin.email.Fieldnumber=2\r\n\r\n" +
                           rest);
  EXPECT_EQ(ReadUserSettingInt("VCard.Plugin.email.Fieldnumber", -1), 2);
}

TEST_F(user_settings, a_missing_section_or_file_is_added_on_the_first_write) {
  // Reading a missing file creates nothing.
  EXPECT_EQ(ReadUserSettingInt("K", -1), -1);
  EXPECT_FALSE(IniExists());
  WriteUserSettingInt("K", 5);
  EXPECT_EQ(IniText(), "[MODE]\r\nK=5\r\n\r\n");

  PutIni("[Host]\r\nx=1\r\n");
  WriteUserSetting("K", "v");
  // A file without the section gets a blank line and then the section at its end.
  EXPECT_EQ(IniText(), "[Host]\r\nx=1\r\n\r\n[MODE]\r\nK=\"v\"\r\n\r\n");
}

// A settings file whose lines end in LF alone (written by hand or by
// another tool) keeps them when the module's lines are added at its end.
TEST_F(user_settings, a_line_added_at_the_end_keeps_the_hosts_line_breaks) {
  PutIni("[Host]\nx=1\n[MODE]\nA=1\n");
  WriteUserSetting("K", "v");
  // The added line itself still ends in CRLF.
  EXPECT_EQ(IniText(), "[Host]\nx=1\n[MODE]\nA=1\nK=\"v\"\r\n");
  PutIni("[Host]\nx=1\n");
  WriteUserSettingInt("K", 5);
  // The blank separator line and the new section use CRLF as well.
  EXPECT_EQ(IniText(), "[Host]\nx=1\n\r\n[MODE]\r\nK=5\r\n\r\n");
}

TEST_F(user_settings, a_given_folder_is_used_instead_of_the_host_folder) {
  const std::string other = host_.Path("other");
  fs::create_directories(other);
  WriteUserSetting("K", "v", other);  // completed with its backslash
  std::string value;
  ReadUserSetting("K", value, "", other + "\\");
  EXPECT_EQ(value, "v");
  // The host folder's own file is not created.
  EXPECT_FALSE(IniExists());
}

TEST_F(user_settings, write_back_stores_what_was_read) {
  std::string value;
  ReadUserSetting("Text", value, "dflt", "", true);
  EXPECT_EQ(value, "dflt");
  PutIni("[MODE]\r\nNumber=12ab\r\n");
  EXPECT_EQ(ReadUserSettingInt("Number", -1, "", true), -1);
  // A value that does not parse is replaced by what the read returned, here the default.
  EXPECT_EQ(IniText(), "[MODE]\r\nNumber=-1\r\n");
  ReadUserSetting("Text", value, "dflt", "", true);
  // A missing string is appended quoted, as an ordinary write stores it.
  EXPECT_EQ(IniText(), "[MODE]\r\nNumber=-1\r\nText=\"dflt\"\r\n");
}

TEST_F(user_settings, without_a_usable_file_every_call_quietly_does_nothing) {
  // A folder below a plain file can be neither created nor written, even by
  // an administrator.
  ASSERT_TRUE(DefaultPlatform().WriteFile(host_.Path("blocker"), "x"));
  const std::string unwritable = host_.Path("blocker\\sub");
  WriteUserSetting("K", "v", unwritable);
  WriteUserSettingInt("N", 1, unwritable);
  std::string value;
  ReadUserSetting("K", value, "dflt", unwritable, true);
  EXPECT_EQ(value, "dflt");
  // Reads there return their defaults even with write-back asked.
  EXPECT_EQ(ReadUserSettingInt("N", 7, unwritable, true), 7);

  // Moves the host program below the blocker, so the default folder fails the same way.
  platform_.SetHostProgramPath(unwritable + "\\Host.exe");
  WriteUserSettingInt("N", 1);
  EXPECT_EQ(ReadUserSettingInt("N", 7), 7);
  // Only the blocker is in the folder: no settings file was made.
  EXPECT_EQ(FilesInFolder(), 1u);

  // A settings file that exists but cannot be read: strings read empty, not
  // as their default, and nothing is written over it.
  platform_.SetHostProgramPath(host_.Path("Host.exe"));
  // A folder at the file's path makes it exist but fail to read.
  fs::create_directories(IniPath());
  ReadUserSetting("K", value, "dflt", "", true);
  EXPECT_EQ(value, "");
  EXPECT_EQ(ReadUserSettingInt("N", 7, "", true), 7);
  WriteUserSetting("K", "v");
  // The write leaves the folder in place.
  EXPECT_TRUE(fs::is_directory(IniPath()));
}

TEST_F(user_settings, a_value_or_key_cannot_inject_lines) {
  const std::string host = "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=3\r\n\r\n";
  PutIni(host);
  WriteUserSetting("Key", "a\r\n[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=7\nb");
  // The stored 3 is untouched, so the value added no line of its own.
  EXPECT_EQ(ReadUserSettingInt("VCard.Plugin.TelNum.Fieldnumber", -1), 3);
  // Each CR and each LF becomes one space, so "\r\n" turns into two.
  EXPECT_EQ(ReadString("Key"), "a  [MODE]  VCard.Plugin.TelNum.Fieldnumber=7 b");
  EXPECT_EQ(IniText(),
            "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=3\r\n"
            "Key=\"a  [MODE]  VCard.Plugin.TelNum.Fieldnumber=7 b\"\r\n\r\n");

  PutIni(host);
  platform_.writes = 0;
  // Keys holding CR, LF or "=" are refused outright: with the count reset, it stays zero and the
  // file is unchanged.
  WriteUserSetting("A\r\nVCard.Plugin.TelNum.Fieldnumber", "7");
  WriteUserSettingInt("VCard.Plugin.TelNum.Fieldnumber=7\nB", 1);
  WriteUserSettingInt("VCard.Plugin.TelNum.Fieldnumber=7", 1);
  EXPECT_EQ(platform_.writes, 0);
  EXPECT_EQ(IniText(), host);
}

}  // namespace
}  // namespace vc
