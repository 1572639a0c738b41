#include "core/vcard/vcard_card_search.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

using Indexes = std::vector<std::size_t>;

TEST(vcard_card_search, finds_name_organisation_and_locality_whatever_the_umlaut_spelling) {
  const CardSearch search({
      {"Müller, Hans", "", "", "Köln"},                     // 0
      {"Mueller, Grete", "", "Bäckerei Süß", "Bonn"},       // 1
      {"Muller, Michael", "", "", "Düsseldorf"},            // 2
      {"Gómez, José", "", "CAFÉ ÆRØ", "Århus"},              // 3
      {"Schröder, Anna", "", "Müller & Söhne KG", "Koeln"}, // 4
  });
  struct Case {
    const char* query;
    Indexes expected;
  };
  const Case cases[] = {
      {"", {0, 1, 2, 3, 4}},
      {"   ", {0, 1, 2, 3, 4}},
      // An umlaut typed either way finds it written either way; a plain
      // vowel finds the umlaut letter, but not the spelling "oe".
      {"mueller", {0, 1, 2, 4}},
      {"müller", {0, 1, 2, 4}},
      {"MULLER", {0, 2, 4}},
      {"koln", {0}},
      {"KÖLN", {0, 4}},
      {"koeln", {0, 4}},
      {"el", {1, 2, 4}},  // not the "ue" that "Müller" is spelled with
      {"suess", {1}},          // "ß" spelled "ss"
      {"jose cafe", {3}},      // accents, and every word must be found
      {"aero", {3}},
      {"müller köln", {0, 4}},
      {"müller bonn", {1}},
      {"hans\nköln", {0}},
      {"dorf", {2}},
      {"x", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(search.Matches(c.query), c.expected) << c.query;
}

TEST(vcard_card_search, a_word_is_not_found_across_two_fields) {
  const CardSearch search({{"Berg", "", "", "Hamburg"}});
  EXPECT_EQ(search.Matches("berghamburg"), Indexes{});
  EXPECT_EQ(search.Matches("berg ham"), Indexes{0});
}

}  // namespace
}  // namespace vc
