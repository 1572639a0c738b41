#include "core/ways_in/way_in.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "core/base/error.h"
#include "core/text_address/text_address.h"

namespace vc {
namespace {

// Data that offers texts in the formats given, as DropData::Text gives them.
class TextData : public ui::DropData {
 public:
  explicit TextData(std::map<ui::DropFormat, std::string> texts) : texts_(std::move(texts)) {}
  bool Offers(ui::DropFormat format) override { return texts_.count(format) > 0; }
  std::vector<ui::FileName> DroppedFiles() override { throw std::runtime_error("none"); }
  std::vector<std::string> VirtualFileNames() override { throw std::runtime_error("none"); }
  std::string VirtualFileStart(std::size_t, std::size_t) override { throw std::runtime_error("none"); }
  std::string VirtualFileContents(std::size_t, std::size_t) override { throw std::runtime_error("none"); }
  std::string Text(ui::DropFormat format, std::size_t limit) override {
    if (refuse) throw std::runtime_error("refused");
    const std::string& text = texts_.at(format);
    if (text.size() > limit) throw std::runtime_error("too long");
    return text;
  }
  bool refuse = false;

 private:
  std::map<ui::DropFormat, std::string> texts_;
};

std::string Utf16Le(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) bytes += {char(unit & 0xFF), char(unit >> 8)};
  return bytes;
}

TEST(way_in, text_at_the_edges_becomes_utf8_and_is_converted_no_further_than_needed) {
  using F = ui::DropFormat;
  EXPECT_EQ(DropTextToUtf8(Utf16Le(u"K\u00F6ln \u20AC"), F::UnicodeText, 100), "K\xC3\xB6ln \xE2\x82\xAC");
  EXPECT_EQ(DropTextToUtf8(Utf16Le(u"a\xD800"), F::UnicodeText, 100), "a\xEF\xBF\xBD") << "lone surrogate";
  EXPECT_EQ(DropTextToUtf8("K\xF6ln \x80", F::AnsiText, 100), "K\xC3\xB6ln \xE2\x82\xAC");
  EXPECT_EQ(DropTextToUtf8("", F::AnsiText, 100), "");
  // One character past the limit: longer than is read, but no further.
  EXPECT_EQ(DropTextToUtf8(std::string(50, 'x'), F::AnsiText, 10).size(), 11u);
  EXPECT_EQ(DropTextToUtf8(Utf16Le(std::u16string(50, u'x')), F::UnicodeText, 10).size(), 11u);
}

TEST(way_in, cards_go_to_the_card_import_text_with_an_address_to_the_window_else_nowhere) {
  using F = ui::DropFormat;
  const std::string card = "BEGIN:VCARD\r\nN:A\r\nEND:VCARD\r\n";
  const std::string address = "Muster GmbH\r\n10115 Berlin\r\ninfo@muster.de\r\n";
  TextData cardText({{F::UnicodeText, Utf16Le(u"BEGIN:VCARD\r\nEMAIL:a@b.de\r\nEND:VCARD")}});
  TextData unicode({{F::UnicodeText, Utf16Le(u"Muster GmbH\r\n10115 Berlin\r\ninfo@muster.de")}});
  TextData ansiOnly({{F::AnsiText, address}});
  TextData nothing({{F::UnicodeText, Utf16Le(u"Bitte zur\u00FCckrufen.")}});
  TextData refused({{F::UnicodeText, Utf16Le(u"info@muster.de")}});
  refused.refuse = true;
  TextData noText({});
  EXPECT_EQ(WayInOf(cardText), WayIn::Cards);
  EXPECT_EQ(WayInOf(unicode), WayIn::AddressText);
  EXPECT_EQ(WayInOf(ansiOnly), WayIn::AddressText);
  EXPECT_EQ(WayInOf(nothing), WayIn::None);
  EXPECT_EQ(WayInOf(refused), WayIn::None);
  EXPECT_EQ(WayInOf(noText), WayIn::None);
  EXPECT_TRUE(OffersText(nothing));
  EXPECT_FALSE(OffersText(noText));
  EXPECT_EQ(BroughtText(ansiOnly, kMaxAddressTextBytes), address);
  EXPECT_THROW(BroughtText(refused, kMaxAddressTextBytes), Error);
  EXPECT_THROW(BroughtText(noText, kMaxAddressTextBytes), Error);
}

}  // namespace
}  // namespace vc
