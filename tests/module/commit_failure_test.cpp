// Running out of memory while the order goes back: the failure is said and
// the map stays exactly as the host wrote it, never a cut-off order
// committed as a success. The allocation limit makes memory run out at the
// chosen point.
#include <gtest/gtest.h>

#include <string>

#include "core/grid/data_grid.h"
#include "core/grid/order_line_reader.h"
#include "core/host/value_compression.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/calc_basis_form.h"
#include "tests/support/allocation_limit.h"
#include "tests/support/host_map.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

const char kOrderLines[] =
    "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"Stueck\"\r\n\"SecondField\"\r\n\"@@DATADEF END@@\"\r\n"
    "\"Pos.\",\"Stueck\",\"SecondField\",\r\n\"1\",\"2\",\"\",\r\n";

class CommitFailureTest : public ::testing::Test {
 protected:
  ui::Owned<TFCalcBasisClass> StartedForm(const ExchangeTable& host) {
    map_.Write(host);
    before_ = map_.Bytes();
    auto form = ui::Form::Create<TFCalcBasisClass>(nullptr, "TFCalcBasisClass", "FCalcBasisClass");
    form->OpenExchange(map_.Name());
    form->WMStartModule();
    return form;
  }
  static ExchangeTable CompressedOrder() {
    ExchangeTable t = test::TableOf({{"CANCOMPRESS", "1"}, {"CPID", "42"}});
    t.Append();
    t.SetIdent(std::string("DATA"));
    t.SetValueA(CompressStream(kOrderLines));
    return t;
  }
  bool Logged(const std::string& prefix, const std::string& text) const {
    for (const std::string& line : windows_.LogLines(prefix))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::HostMap map_;
  std::string before_;
};

TEST_F(CommitFailureTest, an_order_line_save_that_runs_out_of_memory_is_said_and_not_committed) {
  auto form = StartedForm(CompressedOrder());
  // An order of about 1.4 MB of stream: its text grows past 1,000,000 bytes,
  // where the allocator now gives up (the map's own size still passes).
  TDataGrid& grid = form->FGridView->DataGridOrder();
  grid.SetRowCount(8001);
  for (int row = 1; row < grid.RowCount(); ++row) grid.SetCells(3, row, std::string(120, 'x'));
  bool committed = true;
  {
    test::ScopedAllocationLimit limit{std::size_t(kExchangeMapSize)};
    committed = form->Commit();
  }
  EXPECT_FALSE(committed);
  EXPECT_TRUE(Logged("plain: ", "TDataGrid.SaveToStream ")) << ::testing::PrintToString(windows_.Log());
  EXPECT_TRUE(Logged("message: ", "Kalkulation kann nicht gespeichert werden"));
  EXPECT_TRUE(map_.Bytes() == before_) << "the map changed";
  // With memory back, the same order goes back whole: 8,000 rows after the
  // 16 column names, the markers and the title line.
  EXPECT_TRUE(form->Commit());
  ExchangeTable back = map_.Table();
  ASSERT_TRUE(back.Locate("DATA"));
  EXPECT_EQ(CountOrderLines(DecompressStream(back.ValueA())), 8000u + 16 + 4);
}

TEST_F(CommitFailureTest, a_compression_that_runs_out_of_memory_is_said_and_not_committed) {
  auto form = StartedForm(CompressedOrder());
  bool committed = true;
  {
    // zlib's tables for level 1 and memory level 9 are 128 KiB each.
    test::ScopedAllocationLimit limit{100000};
    committed = form->Commit();
  }
  EXPECT_FALSE(committed);
  EXPECT_TRUE(Logged("message: ", "komprimiert")) << ::testing::PrintToString(windows_.Log());
  EXPECT_TRUE(map_.Bytes() == before_) << "the map changed";
}

TEST_F(CommitFailureTest, a_decompression_that_runs_out_of_memory_ends_the_start_unloaded) {
  map_.Write(CompressedOrder());
  before_ = map_.Bytes();
  auto form = ui::Form::Create<TFCalcBasisClass>(nullptr, "TFCalcBasisClass", "FCalcBasisClass");
  form->OpenExchange(map_.Name());
  {
    // Taken for plain text, the packed bytes would become the order.
    test::ScopedAllocationLimit limit{4096};
    form->WMStartModule();
  }
  EXPECT_TRUE(Logged("message: ", "entpackt")) << ::testing::PrintToString(windows_.Log());
  EXPECT_EQ(form->FGridView->DataGridOrder().Cells(1, 1), "");
  EXPECT_TRUE(map_.Bytes() == before_) << "the map changed";
}

}  // namespace
}  // namespace vc
