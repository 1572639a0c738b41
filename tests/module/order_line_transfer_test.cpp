// The order lines through a whole exchange: DATA as the host sends it
// (plain, zlib or gzip; with or without CANCOMPRESS) comes back as the
// grid's stream, second lines emptied, compressed exactly when allowed.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "core/host/value_compression.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/calc_basis_form.h"
#include "tests/support/host_map.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

std::string Stream(const std::string& rows) {
  std::string s = "\"@@DATADEF START@@\"\r\n";
  for (const char* name : {"TColumn-1", "Pos.", "Stueck", "Seriennummer"})
    s += std::string("\"") + name + "\"\r\n";
  s += "\"SecondField\"\r\n\"@@DATADEF END@@\"\r\n"
       "\"TColumn-1\",\"Pos.\",\"Stueck\",\"Seriennummer\",\"SecondField\",\r\n";
  return s + rows;
}

// What the host sends: two lines, the first with a second line.
const std::string kHostLines = Stream(
    "\"t\",\"1\",\"2.5\",\"SN-4.711\",\"Zweite%c%nZeile\",\r\n"
    "\"\",\"2\",\"1\",\"\",\"\",\r\n");

std::string Gzip(const std::string& data) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, uLong(data.size())) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = uInt(data.size());
  z.next_out = reinterpret_cast<Bytef*>(&out[0]);
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

class OrderLineTransferTest : public ::testing::Test {
 protected:
  // Runs one exchange (start and commit) and returns the DATA sent back.
  std::string RoundTrip(const ExchangeTable& hostTable) {
    map_.Write(hostTable);
    auto form = ui::Form::Create<TFCalcBasisClass>(nullptr, "TFCalcBasisClass", "FCalcBasisClass");
    form->OpenExchange(map_.Name());
    form->WMStartModule();
    EXPECT_TRUE(form->Commit());
    form->CloseExchange();
    ExchangeTable back = map_.Table();
    EXPECT_TRUE(back.Locate("DATA"));
    return back.ValueA();
  }
  static ExchangeTable WithData(const std::string& data, bool canCompress) {
    ExchangeTable t = canCompress ? test::TableOf({{"CANCOMPRESS", "1"}}) : ExchangeTable();
    t.Append();
    t.SetIdent(std::string("DATA"));
    t.SetValueA(data);
    return t;
  }

  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::HostMap map_;
};

TEST_F(OrderLineTransferTest, data_comes_back_as_the_grids_stream_compressed_exactly_when_allowed) {
  host_.Platform().SetDecimalSeparator(',');
  // The grid keeps the 16 standard columns; the host's four are placed by
  // name, numbers take the system's separator, text columns keep theirs,
  // and the second line is not held.
  const std::string zlib = CompressStream(kHostLines);
  struct Case { const char* name; std::string sent; bool canCompress; };
  const Case cases[] = {
      {"plain", kHostLines, false},
      {"plain, compression allowed", kHostLines, true},
      {"zlib, compression allowed", zlib, true},
      {"gzip, compression allowed", Gzip(kHostLines), true},
  };
  std::string expected;
  for (const Case& c : cases) {
    std::string back = RoundTrip(WithData(c.sent, c.canCompress));
    if (c.canCompress) {
      ASSERT_GE(back.size(), 2u) << c.name;
      EXPECT_EQ(back.substr(0, 2), std::string("\x78\x01")) << c.name;
      back = DecompressStream(back);
    }
    if (expected.empty()) expected = back;
    EXPECT_EQ(back, expected) << c.name;
  }
  EXPECT_NE(expected.find("\"t\",\"1\",\"2,5\",\"\",\"\",\"\",\"\",\"SN-4.711\","), std::string::npos);
  EXPECT_NE(expected.find(",\"\",\r\n\"\",\"2\""), std::string::npos);  // empty second line
  EXPECT_EQ(expected.find("Zweite"), std::string::npos);
}

TEST_F(OrderLineTransferTest, compressed_data_without_permission_is_read_as_text_and_sent_back_plain) {
  for (const std::string& sent : {CompressStream(kHostLines), Gzip(kHostLines)}) {
    const std::string back = RoundTrip(WithData(sent, false));
    EXPECT_EQ(back.compare(0, 21, "\"@@DATADEF START@@\"\r\n"), 0);
  }
}

TEST_F(OrderLineTransferTest, the_first_data_row_is_read_and_replaced) {
  ExchangeTable host = WithData(kHostLines, false);
  host.Append();
  host.SetIdent(std::string("DATA"));
  host.SetValueA(std::string("second"));
  RoundTrip(host);
  ExchangeTable back = map_.Table();
  ASSERT_EQ(back.RowCount(), 4u);  // DATA, DATA, CalcFileName, ACTION
  EXPECT_NE(back.Row(0).valueA->find("\"1\",\"2.5\""), std::string::npos);
  EXPECT_EQ(back.Row(1).valueA, std::optional<std::string>("second"));
}

TEST_F(OrderLineTransferTest, helper_is_never_compressed) {
  ExchangeTable host = WithData(kHostLines, true);
  host.Append();
  host.SetIdent(std::string("Helper"));
  host.SetValueA(std::string("2\r\n1\r\n"));
  RoundTrip(host);
  ExchangeTable back = map_.Table();
  ASSERT_TRUE(back.Locate("Helper"));
  EXPECT_EQ(back.ValueA(), "2\r\n1\r\n");
}

}  // namespace
}  // namespace vc
