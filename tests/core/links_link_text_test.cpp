#include "core/links/link_text.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(link_text, addresses_are_the_twelve_prefixes_in_any_case_or_an_at_sign) {
  for (const char* address :
       {"http://a", "HTTPS://a", "ftp://a", "Telnet:host", "gopher:x", "prospero:x", "nntp:x",
        "wais:x", "MailTo:a", "news:x", "www.example.org", "Ftp.example.org", "info@example.org",
        "C:\\Daten\\x@y.txt"})
    EXPECT_TRUE(IsUrl(address)) << address;
  for (const char* other : {"", "C:\\Daten\\a.txt", "file://C:\\a.txt", " http://a", "wwwx.org",
                            "\\\\server\\share\\www.txt", "mail:to"})
    EXPECT_FALSE(IsUrl(other)) << other;
}

TEST(link_text, the_extension_is_that_of_the_last_part_in_lower_case) {
  struct Case { const char* name; const char* ext; };
  const Case cases[] = {
      {"C:\\Daten\\Brief.DOC", ".doc"}, {"a.tar.GZ", ".gz"},  {"C:\\Da.ten\\README", ""},
      {"Ordner\\", ""},                 {"C:", ""},           {".profile", ".profile"},
      {"x.", "."},                      {"dir.d/file", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LowerFileExt(c.name), c.ext) << c.name;
}

TEST(link_text, cleaning_drops_every_file_scheme_and_turns_stars_into_blanks) {
  EXPECT_EQ(CleanLinkText("File://[SERVER]Neue*Preise*2024.pdf"), "[SERVER]Neue Preise 2024.pdf");
  EXPECT_EQ(CleanLinkText("file://a FILE://b"), "a b");
  EXPECT_EQ(CleanLinkText("ohne"), "ohne");
}

}  // namespace
}  // namespace vc
