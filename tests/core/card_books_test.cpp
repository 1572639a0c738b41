#include "core/ways_in/card_books.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/error.h"
#include "core/ui/drop_target.h"
#include "core/vcard/vcard_card_text.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

// What a drop offers: a file list or virtual files, and a text; it counts
// the starts of virtual files it is asked for.
class OfferedData : public ui::DropData {
 public:
  std::vector<ui::FileName> files;
  std::vector<std::pair<std::string, std::string>> virtualFiles;  // name, bytes
  std::optional<std::string> text;
  int startsAsked = 0;

  bool Offers(ui::DropFormat format) override {
    if (format == ui::DropFormat::Files) return !files.empty();
    if (format == ui::DropFormat::VirtualFiles) return !virtualFiles.empty();
    return format == ui::DropFormat::AnsiText && text;
  }
  std::vector<ui::FileName> DroppedFiles() override { return files; }
  std::vector<std::string> VirtualFileNames() override {
    std::vector<std::string> names;
    for (const auto& file : virtualFiles) names.push_back(file.first);
    return names;
  }
  std::string VirtualFileStart(std::size_t index, std::size_t count) override {
    ++startsAsked;
    return virtualFiles.at(index).second.substr(0, count);
  }
  std::string VirtualFileContents(std::size_t index, std::size_t limit) override {
    if (virtualFiles.at(index).second.size() > limit) throw Error("too large");
    return virtualFiles.at(index).second;
  }
  std::string Text(ui::DropFormat, std::size_t limit) override {
    if (text->size() > limit) throw Error("too large");
    return *text;
  }
};

std::string CardOf(std::size_t size) {
  std::string card = "BEGIN:VCARD\r\nN:A\r\nEND:VCARD\r\n";
  card.resize(size, ' ');
  return card;
}

// The books of one drop share one budget (here 100 bytes): those that fit
// together are read, and the first beyond it is refused by its name.
TEST(card_books, the_books_of_one_drop_share_one_budget) {
  test::TempHost host;
  const struct {
    const char* what;
    std::vector<std::size_t> sizes;  // of the books offered, in order
    bool files;                      // a file list, else virtual files
    std::string refused;             // the name the error gives; "" when all are read
  } cases[] = {
      {"virtual files that fit", {40, 60}, false, ""},
      {"virtual files beyond", {40, 40, 40}, false, "2.vcf"},
      {"one virtual file beyond", {101}, false, "0.vcf"},
      {"files that fit", {40, 60}, true, ""},
      {"files beyond", {60, 30, 20}, true, "2.vcf"},
      {"one file beyond", {101}, true, "0.vcf"},
  };
  for (const auto& c : cases) {
    OfferedData data;
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      const std::string name = std::to_string(i) + ".vcf";
      if (c.files) {
        const std::string path = host.Write(name, CardOf(c.sizes[i]));
        data.files.push_back(ui::FileName{name, std::u16string(path.begin(), path.end())});
      } else {
        data.virtualFiles.push_back({name, CardOf(c.sizes[i])});
      }
    }
    std::string refused;
    std::size_t read = 0;
    try {
      read = ReadCardBooks(data, 100).size();
    } catch (const Error& e) {
      refused = e.Message();
    }
    if (c.refused.empty()) {
      EXPECT_EQ(read, c.sizes.size()) << c.what;
      EXPECT_EQ(refused, "") << c.what;
    } else {
      EXPECT_EQ(refused, UnreadableCardFileMessage(c.refused)) << c.what;
    }
  }
  OfferedData text;
  text.text = CardOf(101);
  EXPECT_THROW(ReadCardBooks(text, 100), Error);
  text.text = CardOf(100);
  EXPECT_EQ(ReadCardBooks(text, 100).size(), 1u);
}

// Thousands of mails dragged over the window: only a few are asked for
// their start (a mail program renders each one it is asked for).
TEST(card_books, a_drag_asks_only_a_few_virtual_files_for_their_start) {
  OfferedData mails;
  for (int i = 0; i < 20000; ++i) mails.virtualFiles.push_back({"Mail " + std::to_string(i) + ".msg", "From: x"});
  EXPECT_EQ(CardDropKindOf(mails), CardDropKind::None);
  EXPECT_EQ(mails.startsAsked, int(kDragCheckFiles));
  mails.startsAsked = 0;
  mails.virtualFiles[3].second = CardOf(40);
  EXPECT_EQ(CardDropKindOf(mails), CardDropKind::VirtualFiles);
  EXPECT_EQ(mails.startsAsked, 4);
}

}  // namespace
}  // namespace vc
