// A host's DATA whose order lines could never go back through the map is
// refused when the module starts: a clear message, the window closes, the
// map stays as the host wrote it. What is let in goes back on commit.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <utility>

#include "core/grid/order_line_grid.h"
#include "core/host/order_data_bound.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/calc_basis_form.h"
#include "tests/support/host_map.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

std::string Header() {
  std::string s = "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"SecondField\"\r\n\"@@DATADEF END@@\"\r\n";
  return s + "\"Pos.\",\"SecondField\",\r\n";
}

// "x" lines, as plain text with the header or packed as the host may pack.
std::string Lines(std::size_t count) {
  std::string text;
  text.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) text += "x\n";
  return text;
}

std::string ZlibBest(const std::string& data) {
  uLongf size = compressBound(uLong(data.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(&out[0]), &size,
            reinterpret_cast<const Bytef*>(data.data()), uLong(data.size()), 9);
  out.resize(size);
  return out;
}

class OversizedOrderTest : public ::testing::Test {
 protected:
  struct Outcome {
    std::string message;
    int rows = 0;
    bool committed = false;
    bool mapUnchanged = false;
  };
  static ExchangeTable HostTable(const std::string& data, bool canCompress) {
    ExchangeTable host = canCompress ? test::TableOf({{"CANCOMPRESS", "1"}}) : ExchangeTable();
    host.Append();
    host.SetIdent(std::string("DATA"));
    host.SetValueA(data);
    return host;
  }
  Outcome Start(const std::string& data, bool canCompress) {
    map_.Write(HostTable(data, canCompress));
    const std::string before = map_.Bytes();
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);
    auto form = ui::Form::Create<TFCalcBasisClass>(nullptr, "TFCalcBasisClass", "FCalcBasisClass");
    form->OpenExchange(map_.Name());
    form->WMStartModule();
    Outcome outcome;
    auto messages = windows.LogLines("message: ");
    if (!messages.empty()) outcome.message = messages.front();
    outcome.rows = form->FGridView->DataGridOrder().RowCount() - 1;
    if (messages.empty()) {
      outcome.committed = form->Commit();
      messages = windows.LogLines("message: ");
      if (!messages.empty()) outcome.message = messages.front();
    }
    form->CloseExchange();
    outcome.mapUnchanged = map_.Bytes() == before;
    return outcome;
  }

  // The length of the table a commit writes for plain data, worked out
  // apart from the module: the grid's stream of what it loads, and the rows
  // CalcFileName and ACTION.
  static std::size_t CommittedSize(const std::string& data) {
    TDataGrid grid;
    ConfigureOrderLineGrid(grid);
    grid.LoadFromStream(data);
    std::string saved;
    grid.SaveToStream(saved);
    ExchangeTable table = HostTable(saved, false);
    for (const auto& [ident, value] : {std::pair{"CalcFileName", ""}, std::pair{"ACTION", "WRITE"}}) {
      table.Append();
      table.SetIdent(std::string(ident));
      table.SetValueB(std::string(value));
    }
    return SaveExchangeTable(table).size();
  }

  // The rows the standard grid can send back through the map.
  static std::size_t MostRows(bool compressed) {
    TDataGrid grid;
    ConfigureOrderLineGrid(grid);
    return MostReturnableOrderRows(grid, compressed, 1000000);
  }

  test::TempHost host_;
  test::HostMap map_;
};

TEST_F(OversizedOrderTest, a_small_packed_value_of_32_million_lines_is_refused_at_start) {
  // 64,000,000 bytes of "x" lines pack into about 65 KB; loaded, each line
  // would become a row of 53 bytes: 1.7 GB of stream to save.
  const std::string packed = ZlibBest(Lines(32000000));
  ASSERT_LT(packed.size(), 70000u);
  const Outcome outcome = Start(packed, true);
  EXPECT_EQ(outcome.message,
            "<B>Möglicher Fehler:</B><BR>Auftragsdaten sind zu umfangreich: mehr als " +
                std::to_string(MostRows(true) + 16 + 4) + " Zeilen");
  EXPECT_EQ(outcome.rows, 1);  // nothing loaded
  EXPECT_TRUE(outcome.mapUnchanged);
}

TEST_F(OversizedOrderTest, plain_data_is_let_in_at_start_exactly_when_its_commit_fits) {
  // With a definition block of its own, or without any: the host's
  // automatic import sends plain lines, whose first line is dropped.
  for (const std::string& head : {Header(), std::string("x\n")}) {
    std::size_t fitting = 10000, beyond = MostRows(false) + 1;
    while (beyond - fitting > 1) {
      const std::size_t rows = (fitting + beyond) / 2;
      (CommittedSize(head + Lines(rows)) <= 1000000 ? fitting : beyond) = rows;
    }
    const Outcome fits = Start(head + Lines(fitting), false);
    EXPECT_EQ(fits.message, "");
    EXPECT_EQ(fits.rows, int(fitting));
    EXPECT_TRUE(fits.committed);

    const Outcome refused = Start(head + Lines(beyond), false);
    EXPECT_EQ(refused.message.rfind("<B>Möglicher Fehler:</B><BR>Auftragsdaten sind zu umfangreich: ", 0),
              0u)
        << refused.message;
    EXPECT_FALSE(refused.committed);
    EXPECT_TRUE(refused.mapUnchanged);
  }
  // 14,170 plain lines: once taken at start, and the commit failed.
  EXPECT_FALSE(Start(Lines(14170), false).message.empty());
}

TEST_F(OversizedOrderTest, rows_whose_text_would_not_fit_back_are_refused_at_start) {
  std::string data = Header();
  for (int i = 0; i < 5000; ++i) data += "\"" + std::string(100, '7') + "\",\r\n";
  const Outcome outcome = Start(data, false);
  EXPECT_EQ(outcome.message.rfind("<B>Möglicher Fehler:</B><BR>Auftragsdaten sind zu umfangreich: ", 0),
            0u)
      << outcome.message;
  EXPECT_NE(outcome.message.find(" Bytes, höchstens 750000"), std::string::npos) << outcome.message;
  EXPECT_FALSE(outcome.committed);
  EXPECT_TRUE(outcome.mapUnchanged);
}

}  // namespace
}  // namespace vc
