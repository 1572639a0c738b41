#include "core/links/command_line.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// What the system's splitter makes of a quoted argument is checked under
// Windows (tests/win32/link_opening_test.cpp); here the bytes.
TEST(command_line, an_argument_is_quoted_so_that_the_splitter_gives_it_back_whole) {
  struct Case { std::string argument, quoted; };
  const Case cases[] = {
      {"C:\\Program Files\\Viewer\\view.exe", "\"C:\\Program Files\\Viewer\\view.exe\""},
      {"", "\"\""},
      {"a\"b", "\"a\\\"b\""},
      {"a\\\"b", "\"a\\\\\\\"b\""},          // a\"b: the backslash and the quote both escaped
      {"C:\\Ordner\\", "\"C:\\Ordner\\\\\""},  // before the closing quote
      {"\\\\server\\share", "\"\\\\server\\share\""},
      {"x\" /evil \"y", "\"x\\\" /evil \\\"y\""},
      {std::string("cut\0here", 8), "\"cut\""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << c.argument;
}

TEST(command_line, a_program_line_quotes_both_and_refuses_what_a_batch_file_cannot_carry) {
  EXPECT_EQ(ProgramCommandLine("C:\\Program Files\\Viewer\\view.exe", "C:\\Daten\\a b.pdf"),
            "\"C:\\Program Files\\Viewer\\view.exe\" \"C:\\Daten\\a b.pdf\"");
  // As a hand-written list may hold it.
  EXPECT_EQ(ProgramCommandLine(" \"C:\\Tools\\v.exe\" ", "a"), "\"C:\\Tools\\v.exe\" \"a\"");
  EXPECT_EQ(ProgramCommandLine("", "a"), "");
  EXPECT_EQ(ProgramCommandLine("C:\\Tools\\zeige.bat", "C:\\Daten\\a.txt"),
            "\"C:\\Tools\\zeige.bat\" \"C:\\Daten\\a.txt\"");
  // Windows drops trailing dots and blanks from a name: these are batch
  // files all the same.
  for (const char* file : {"a\" & calc & \".txt", "%CMDCMDLINE%.txt", "a\r\nb.txt"}) {
    for (const char* batch : {"C:\\Tools\\zeige.BAT", "C:\\Tools\\zeige.cmd", "C:\\Tools\\zeige.bat.",
                              "\"C:\\Tools\\zeige.bat \"", "C:\\Tools\\zeige.cmd. .."})
      EXPECT_EQ(ProgramCommandLine(batch, file), "") << batch << " " << file;
  }
  EXPECT_EQ(ProgramCommandLine("C:\\Tools\\v.exe", "a\" & calc & \".txt"),
            "\"C:\\Tools\\v.exe\" \"a\\\" & calc & \\\".txt\"");
}

}  // namespace
}  // namespace vc
