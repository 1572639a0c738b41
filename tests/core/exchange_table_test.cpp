#include "core/host/exchange_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "core/base/error.h"
#include "tests/support/plain_exchange_table.h"

namespace vc {

bool operator==(const ExchangeRow& a, const ExchangeRow& b) {
  return std::tie(a.ident, a.valueA, a.valueB) == std::tie(b.ident, b.valueA, b.valueB);
}

void PrintTo(const ExchangeRow& row, std::ostream* os) {
  auto show = [&](const std::optional<std::string>& v) {
    if (v)
      *os << testing::PrintToString(*v);
    else
      *os << "null";
  };
  *os << "{";
  show(row.ident);
  *os << ", ";
  show(row.valueA);
  *os << ", ";
  show(row.valueB);
  *os << "}";
}

namespace {

using Rows = std::vector<ExchangeRow>;
const std::nullopt_t null = std::nullopt;

const std::string kHeader = "\"Ident\",\"ValueA\",\"ValueB\",\r\n";

Rows Load(const std::string& text) {
  ExchangeTable table;
  LoadExchangeTable(table, text);
  return table.Rows();
}

ExchangeTable TableOf(const Rows& rows) {
  ExchangeTable table;
  for (const ExchangeRow& row : rows) {
    table.Append();
    table.SetIdent(row.ident);
    if (row.valueA) table.SetValueA(*row.valueA);
    table.SetValueB(row.valueB);
  }
  return table;
}

std::string AllByteValues() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes;
}

TEST(exchange_table_text, writes_the_host_example_byte_for_byte) {
  const std::string expected =
      "\"Ident\",\"ValueA\",\"ValueB\",\r\n"
      "\"CANCOMPRESS\",,\"1\",\r\n"
      "\"Helper\",\"A)V8\",,\r\n";
  ExchangeTable table = TableOf({{"CANCOMPRESS", null, "1"}, {"Helper", "abc", null}});
  EXPECT_EQ(SaveExchangeTable(table), expected);
  EXPECT_EQ(kHeader.size(), 28u);

  EXPECT_EQ(Load(expected), (Rows{{"CANCOMPRESS", null, "1"}, {"Helper", "abc", null}}));
  EXPECT_EQ(SaveExchangeTable(ExchangeTable()), kHeader);
}

TEST(exchange_table_text, encodes_blobs_six_bits_at_a_time) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"abc", "A)V8"},
      {std::string(1, '\0'), "  "},
      {std::string(2, '\0'), "   "},
      {"\xFF", "_#"},
      {"\xFF\xFF", "__/"},
      {"\xFF\xFF\xFF", "____"},
      {"abcabc", "A)V8A)V8"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBlobText(bytes), text) << testing::PrintToString(bytes);
    EXPECT_EQ(DecodeBlobText(text), bytes) << text;
  }
  for (std::size_t n = 0; n < 12; ++n) {
    std::string bytes = AllByteValues().substr(100, n);
    std::string text = EncodeBlobText(bytes);
    EXPECT_EQ(text.size(), (4 * n + 2) / 3);
    for (char c : text) EXPECT_TRUE(c >= 32 && c <= 95) << int(c);
    EXPECT_EQ(DecodeBlobText(text), bytes);
  }
  EXPECT_EQ(DecodeBlobText(EncodeBlobText(AllByteValues())), AllByteValues());
}

TEST(exchange_table_text, decodes_any_text_to_three_bytes_per_four_characters) {
  EXPECT_EQ(DecodeBlobText("A"), "");     // 6 bits make no byte
  EXPECT_EQ(DecodeBlobText("A)"), "a");   // the leftover 4 bits are dropped
  EXPECT_EQ(DecodeBlobText("A)V"), "ab");
  for (std::size_t k = 0; k < 10; ++k)
    EXPECT_EQ(DecodeBlobText(std::string(k, '\xE4')).size(), 3 * k / 4);
  // Characters the writer never makes still decode, without complaint.
  EXPECT_EQ(DecodeBlobText(std::string("\x7F\x00\x1F\xFF", 4)).size(), 3u);
}

TEST(exchange_table_text, escapes_and_unescapes_string_fields) {
  const std::pair<std::string, std::string> cases[] = {
      {"50%", "50%%"},
      {std::string("a\0b", 3), "a%0b"},
      {"1\r\n2", "1%c%n2"},
      {"\"Müller\", Köln", "\"Müller\", Köln"},
      {"%0%c", "%%0%%c"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(EscapeFieldText(text), escaped);
    EXPECT_EQ(UnescapeFieldText(escaped), text);
  }
  EXPECT_EQ(UnescapeFieldText("abc%"), "abc");  // a lone percent sign at the end
  EXPECT_EQ(UnescapeFieldText("%x%C"), "xC");   // pairs the writer never makes
  const std::string all = AllByteValues();
  EXPECT_EQ(UnescapeFieldText(EscapeFieldText(all)), all);
  EXPECT_EQ(EscapeFieldText(all).find_first_of(std::string("\0\r\n", 3)), std::string::npos);
}

TEST(exchange_table_text, reads_lines_as_the_host_writes_and_mistypes_them) {
  struct Case {
    const char* name;
    std::string text;
    Rows rows;
  };
  const std::string quoteLine = "\"Ident\",\"ValueB\",\r\n";
  const Case cases[] = {
      {"empty stream", "", {}},
      {"only NUL padding", std::string(1000000, '\0'), {}},
      {"header only", kHeader, {}},
      {"unquoted, no trailing comma, no line end", kHeader + "CANCOMPRESS,,1",
       {{"CANCOMPRESS", null, "1"}}},
      {"empty quoted text is not null", kHeader + "\"\",\"\",\"\",", {{"", null, ""}}},
      {"empty fields are null", kHeader + ",,,", {{null, null, null}}},
      {"escapes", kHeader + "\"a%%b\",,\"%c%n\",", {{"a%b", null, "\r\n"}}},
      {"%0 ends the string", kHeader + "\"ab%0cd\",,\"%0\",", {{"ab", null, ""}}},
      {"doubled quotes", kHeader + "\"a\"\"b\",,\"\"\"\",", {{"a\"b", null, "\""}}},
      {"byte after closing quote skipped", quoteLine + "\"abc\"x\"def\"", {{"abc", null, "def"}}},
      {"quote never closed", quoteLine + "\"x\",\"ab\"\"cd", {{"x", null, "ab\""}}},
      {"quote never closed, no pair", quoteLine + "\"abc", {{"", null, null}}},
      {"spaces kept", quoteLine + " a , b ", {{" a ", null, " b "}}},
      {"quote inside unquoted field", quoteLine + "a\"b,c", {{"a\"b", null, "c"}}},
      {"short line", kHeader + "\"only\"", {{"only", null, null}}},
      {"surplus fields ignored", kHeader + "\"a\",,\"b\",\"c\",\"d\",", {{"a", null, "b"}}},
      {"comma at the end adds no field", quoteLine + "\"a\",", {{"a", null, null}}},
      {"string cut to 200", kHeader + "\"" + std::string(250, 'x') + "\",,,",
       {{std::string(200, 'x'), null, null}}},
      {"escapes count after unescaping", kHeader + "\"" + std::string(150, 'x') + std::string(120, '%') + "\",,,",
       {{std::string(150, 'x') + std::string(50, '%'), null, null}}},
      {"runs of breaks make no rows",
       kHeader + "\"a\",,,\r\r\n\n" + std::string(2, '\0') + "\r\"b\",,,\n" + std::string(5, '\0'),
       {{"a", null, null}, {"b", null, null}}},
      {"a byte after the padding is a row", kHeader + std::string(10, '\0') + "x",
       {{"x", null, null}}},
      {"header case ignored", "\"ident\",\"VALUEB\",\r\n\"x\",\"y\",\r\n", {{"x", null, "y"}}},
      {"header names matching nothing", "\"Name\",\"Wert\",\r\n\"x\",\"y\",\r\n\"z\",",
       {{null, null, null}, {null, null, null}}},
      {"header reorders columns", "ValueB,Ident,ValueA\r\n1,CANCOMPRESS,A)V8",
       {{"CANCOMPRESS", "abc", "1"}}},
      {"same column twice: the later field wins", "Ident,ident\r\na,b", {{"b", null, null}}},
      {"definitions before the header",
       std::string("@@FILE VERSION@@,251\r\n@@TABLEDEF START@@\r\n\"Ident\"\r\nX=1\r\n"
                   "@@TABLEDEF END@@\r\n@@INDEXDEF START@@\r\n@@INDEXDEF END@@\r\n") +
           quoteLine + "\"a\",\"b\"",
       {{"a", null, "b"}}},
      {"quoted definition marker", "\"@@FILE VERSION@@\"\r\n" + quoteLine + "\"a\",\"b\"",
       {{"a", null, "b"}}},
      {"table definition never ended", "@@TABLEDEF START@@\r\n" + kHeader + "\"a\",,,", {}},
      {"umlauts and € pass unchanged", kHeader + "\"Straße\",,\"5 €\",", {{"Straße", null, "5 €"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Load(c.text), c.rows) << c.name;
    // The fuzz target's plain reading, held against the same answers.
    EXPECT_EQ(test::PlainExchangeRows(c.text), c.rows) << c.name;
  }
}

// The host writes CR LF behind a line's last comma; tables made by hand or
// by other tools end a line right after its closing quote, with CR LF, a
// lone LF or a lone CR. That line end must end the line, or every row
// after it would be read into the header and the table would load empty.
TEST(exchange_table_text, a_line_may_end_right_after_a_closing_quote) {
  for (const std::string& lineEnd : {std::string("\n"), std::string("\r\n"), std::string("\r"), std::string(1, '\0')}) {
    const std::string text = "\"Ident\",\"ValueA\",\"ValueB\"" + lineEnd + "\"CANCOMPRESS\",,\"1\"" +
                             lineEnd + "\"Helper\",\"A)V8\"" + lineEnd + "\"x\"" + lineEnd;
    EXPECT_EQ(Load(text), (Rows{{"CANCOMPRESS", null, "1"}, {"Helper", "abc", null}, {"x", null, null}}))
        << testing::PrintToString(lineEnd);
    EXPECT_EQ(test::PlainExchangeRows(text), Load(text));
    // A quoted field holding pairs of quotes is put together elsewhere.
    EXPECT_EQ(Load("Ident,ValueB" + lineEnd + "\"a\"\"b\"" + lineEnd + "\"c\",\"d\"\"\"" + lineEnd),
              (Rows{{"a\"b", null, null}, {"c", null, "d\""}}))
        << testing::PrintToString(lineEnd);
  }
}

TEST(exchange_table_text, leading_break_makes_the_real_header_a_row) {
  const Rows headerAsRow = {{"Ident", DecodeBlobText("ValueA"), "ValueB"},
                            {"CANCOMPRESS", null, "1"}};
  for (char first : {'\r', '\n', '\0'}) {
    std::string text = std::string(1, first) + kHeader + "\"CANCOMPRESS\",,\"1\",\r\n";
    EXPECT_EQ(Load(text), headerAsRow) << int(first);
  }
  // After an empty first line, definition markers are ordinary rows.
  EXPECT_EQ(Load("\n@@FILE VERSION@@"), (Rows{{"@@FILE VERSION@@", null, null}}));
}

TEST(exchange_table_text, round_trips_every_kind_of_value) {
  std::string longText;
  for (int i = 1; i < 256; ++i) longText += static_cast<char>(i);
  const Rows rows = {
      {"CANCOMPRESS", null, "1"},
      {"Helper", "Firma\r\nMüller & \"Söhne\", GmbH\r\n%0\r\n", null},
      {"", null, ""},
      {null, null, null},
      {"DATA", AllByteValues() + AllByteValues(), null},
      {"Helper", "second row with the same Ident", "1,2;\"3\""},
      {longText.substr(0, 200), std::string(1, '\0'), longText.substr(55, 200)},
      {"%", "\"", "%%0"},
  };
  const std::string text = SaveExchangeTable(TableOf(rows));
  EXPECT_EQ(Load(text), rows);

  // Only the CR LF that end the lines are breaks, so NUL padding is safe.
  std::size_t breaks = 0;
  for (char c : text) breaks += (c == '\0' || c == '\r' || c == '\n');
  EXPECT_EQ(breaks, 2 * (rows.size() + 1));
  EXPECT_EQ(Load(text + std::string(1000000 - text.size(), '\0')), rows);
}

TEST(exchange_table_text, reads_a_text_that_fills_the_whole_map) {
  // The last row's ValueB runs exactly up to the map's last byte, without
  // any line end.
  const std::string blob(600000, 'o');
  std::string text = SaveExchangeTable(TableOf({{"DATA", blob, null}}));
  const std::string start = "\"END\",,";
  std::size_t room = 1000000 - text.size() - start.size();
  text += start + std::string(room, 'z');
  ASSERT_EQ(text.size(), 1000000u);
  EXPECT_EQ(Load(text), (Rows{{"DATA", blob, null}, {"END", null, std::string(200, 'z')}}));
}

TEST(exchange_table_text, loading_appends_and_leaves_the_cursor_on_the_first_row) {
  ExchangeTable table = TableOf({{"old", null, null}});
  LoadExchangeTable(table, kHeader + "\"new\",,,\r\n");
  ASSERT_EQ(table.RowCount(), 2u);
  EXPECT_EQ(table.Row(1).ident, "new");
  EXPECT_EQ(table.RecNo(), 0u);
  EXPECT_EQ(table.Ident(), "old");
}

TEST(exchange_table, walks_locates_and_edits_rows) {
  ExchangeTable table;
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.Ident(), "");
  EXPECT_THROW(table.SetValueB("x"), Error);

  LoadExchangeTable(table, kHeader + "\"CalcFileName\",,\"a\",\r\n\"DATA\",\"A)V8\",,\r\n"
                                     "\"calcfilename\",,\"b\",\r\n\"CalcFileName\",,\"c\",\r\n");
  std::vector<std::string> seen;
  for (table.First(); !table.Eof(); table.Next()) seen.push_back(table.ValueB());
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "", "b", "c"}));
  EXPECT_EQ(table.RecNo(), 4u);
  table.Next();
  EXPECT_TRUE(table.Eof());

  EXPECT_TRUE(table.Locate("CalcFileName"));  // the first of two, letter case counts
  EXPECT_EQ(table.RecNo(), 0u);
  EXPECT_TRUE(table.Locate("DATA"));
  EXPECT_EQ(table.ValueA(), "abc");
  EXPECT_FALSE(table.Locate("ACTION"));
  EXPECT_EQ(table.RecNo(), 1u);  // unchanged by a failed look-up

  table.Append();
  EXPECT_EQ(table.RecNo(), 4u);
  EXPECT_EQ(table.Current(), (ExchangeRow{null, null, null}));
  table.SetIdent("ACTION");
  table.SetValueB(std::string("WRITE\0ignored", 13));
  EXPECT_EQ(table.Current(), (ExchangeRow{"ACTION", null, "WRITE"}));

  table.SetIdent(std::string(300, 'k'));
  EXPECT_EQ(table.Ident(), std::string(200, 'k'));
  table.SetValueA(std::string("\0", 1));  // one NUL byte is a value, not null
  EXPECT_EQ(table.Current().valueA, std::string(1, '\0'));
  table.SetValueA("");
  EXPECT_EQ(table.Current().valueA, null);
  table.SetValueA("x");
  table.ClearValueA();
  EXPECT_EQ(table.Current().valueA, null);
  table.SetValueB(null);
  EXPECT_EQ(table.Current().valueB, null);

  table.Clear();
  EXPECT_EQ(table.RowCount(), 0u);
  EXPECT_TRUE(table.Eof());
}

}  // namespace
}  // namespace vc
