// A host's DATA whose order lines could never go back through the map is
// refused when the module starts, before any line is loaded: a clear
// message, the window closes, the map stays as the host wrote it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "core/grid/order_line_reader.h"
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
    bool mapUnchanged = false;
  };
  Outcome Start(const std::string& data, bool canCompress) {
    ExchangeTable host = canCompress ? test::TableOf({{"CANCOMPRESS", "1"}}) : ExchangeTable();
    host.Append();
    host.SetIdent(std::string("DATA"));
    host.SetValueA(data);
    map_.Write(host);
    const std::string before = map_.Bytes();
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);
    auto form = ui::Form::Create<TFCalcBasisClass>(nullptr, "TFCalcBasisClass", "FCalcBasisClass");
    form->OpenExchange(map_.Name());
    form->WMStartModule();
    Outcome outcome;
    const auto messages = windows.LogLines("message: ");
    if (!messages.empty()) outcome.message = messages.front();
    outcome.rows = form->FGridView->DataGridOrder().RowCount() - 1;
    form->CloseExchange();
    outcome.mapUnchanged = map_.Bytes() == before;
    return outcome;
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
                std::to_string(MostReturnableOrderLines(16, true, 1000000)) + " Zeilen");
  EXPECT_EQ(outcome.rows, 1);  // nothing loaded
  EXPECT_TRUE(outcome.mapUnchanged);
}

TEST_F(OversizedOrderTest, plain_data_loads_up_to_what_fits_back_and_is_refused_beyond) {
  const std::size_t most = MostReturnableOrderLines(16, false, 1000000);
  const std::size_t rows = most - CountOrderLines(Header());
  const Outcome fits = Start(Header() + Lines(rows), false);
  EXPECT_EQ(fits.message, "");
  EXPECT_EQ(fits.rows, int(rows));

  const Outcome beyond = Start(Header() + Lines(rows + 1), false);
  EXPECT_NE(beyond.message.find("Auftragsdaten sind zu umfangreich"), std::string::npos)
      << beyond.message;
  EXPECT_EQ(beyond.rows, 1);
  EXPECT_TRUE(beyond.mapUnchanged);
}

}  // namespace
}  // namespace vc
