// The recogniser on the corpus of real and written contact blocks
// (tests/data/text_address, SOURCES names them): each block's fields
// against those its .expected file gives by the conventions.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/platform/cp1252.h"
#include "core/text_address/text_address.h"

namespace vc {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string Dir() { return std::string(VC_TEST_DATA) + "/text_address/"; }

std::vector<std::string> BlockNames() {
  std::vector<std::string> names;
  std::istringstream sources(ReadFile(Dir() + "SOURCES"));
  for (std::string line; std::getline(sources, line);)
    if (!line.empty() && line[0] != '#') names.push_back(line.substr(0, line.find('\t')));
  return names;
}

const char* const kFields[] = {"prefix", "given",      "additional", "family",
                               "organisation", "street", "postalCode", "locality",
                               "telephone", "mobile",   "fax",        "email"};

std::map<std::string, std::string> Fields(const TextAddress& a) {
  return {{"prefix", a.prefix},       {"given", a.given},     {"additional", a.additional},
          {"family", a.family},       {"organisation", a.organisation},
          {"street", a.street},       {"postalCode", a.postalCode},
          {"locality", a.locality},   {"telephone", a.telephone},
          {"mobile", a.mobile},       {"fax", a.fax},         {"email", a.email}};
}

// "field: value" lines in UTF-8; a field not named is empty.
std::map<std::string, std::string> Expected(const std::string& name) {
  std::map<std::string, std::string> expected;
  for (const char* field : kFields) expected[field] = "";
  std::istringstream in(ReadFile(Dir() + name + ".expected"));
  for (std::string line; std::getline(in, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
    expected[line.substr(0, colon)] = UnicodeToCp1252(Utf8ToUtf16(value));
  }
  return expected;
}

TEST(text_address_corpus, fields_and_blocks_right) {
  const std::vector<std::string> names = BlockNames();
  ASSERT_GE(names.size(), 30u);
  std::size_t fieldsRight = 0, fieldCount = 0, blocksRight = 0;
  std::map<std::string, int> missesByField;
  // Figures per kind of block ("real", "written", "held", "held2"): the held-out
  // blocks show how the rules do on text they were not tuned on.
  struct Tally {
    std::size_t fieldsRight = 0, fieldCount = 0, blocksRight = 0, blocks = 0;
  };
  std::map<std::string, Tally> byKind;
  for (const std::string& name : names) {
    const std::string text = ReadFile(Dir() + name + ".txt");
    ASSERT_FALSE(text.empty()) << name;
    const TextAddress address = RecogniseAddress(text);
    const std::map<std::string, std::string> expected = Expected(name);
    const std::map<std::string, std::string> got = Fields(address);
    bool blockRight = true;
    bool expectsNothing = true;
    const std::string kindName = name.substr(0, name.find('-'));
    Tally& kind = byKind[kindName];
    ++kind.blocks;
    for (const char* field : kFields) {
      ++fieldCount;
      ++kind.fieldCount;
      if (!expected.at(field).empty()) expectsNothing = false;
      if (got.at(field) == expected.at(field)) {
        ++fieldsRight;
        ++kind.fieldsRight;
      } else {
        blockRight = false;
        ++missesByField[field];
        // The second held-out set measures how the rules generalise: its
        // misses are shown and counted, and only a fall below its recorded
        // figures (below) fails.
        if (kindName == "held2")
          std::printf("  held2 miss: %s %s: \"%s\" instead of \"%s\"\n", name.c_str(), field,
                      got.at(field).c_str(), expected.at(field).c_str());
        else
          ADD_FAILURE() << name << " " << field << ": \"" << got.at(field) << "\" instead of \""
                        << expected.at(field) << "\"";
      }
    }
    // Text without an address gives nothing at all.
    if (expectsNothing) {
      EXPECT_FALSE(address.Found()) << name;
    }
    if (blockRight) {
      ++blocksRight;
      ++kind.blocksRight;
    }
  }
  std::printf("corpus: %u of %u fields right (%.1f %%), %u of %u blocks right (%.1f %%)\n",
              unsigned(fieldsRight), unsigned(fieldCount), 100.0 * double(fieldsRight) / double(fieldCount),
              unsigned(blocksRight), unsigned(names.size()),
              100.0 * double(blocksRight) / double(names.size()));
  for (const auto& k : byKind)
    std::printf("  %s: %u of %u fields right, %u of %u blocks right\n", k.first.c_str(),
                unsigned(k.second.fieldsRight), unsigned(k.second.fieldCount),
                unsigned(k.second.blocksRight), unsigned(k.second.blocks));
  for (const auto& miss : missesByField) std::printf("  misses in %s: %d\n", miss.first.c_str(), miss.second);
  // The second held-out set's figures as the rules stand (192 fields and 6
  // blocks when it was first scored); a rule that loses ground on it fails.
  const Tally& held2 = byKind["held2"];
  EXPECT_GE(held2.fieldsRight, 213u);
  EXPECT_GE(held2.blocksRight, 16u);
}

}  // namespace
}  // namespace vc
