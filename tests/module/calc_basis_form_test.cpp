// The base form against a real named mapping: the context keys, the start
// with its busy cursor and error path, and Commit's rules.
#include "module/forms/calc_basis_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/base/error.h"
#include "core/grid/data_grid.h"
#include "core/grid/order_line_grid.h"
#include "core/host/exchange_table.h"
#include "core/host/map_stream.h"
#include "core/ui/headless_window_system.h"
#include "tests/support/host_map.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

// A module that records its hooks and can fail on demand.
class ProbeForm : public TFCalcBasisClass {
 public:
  explicit ProbeForm(Component* owner) : TFCalcBasisClass(owner, "TProbeForm", "ProbeForm") {}
  void StartModule() override {
    calls.push_back("start");
    if (failStart) throw Error("Kaputt");
  }
  void PrepareModule() override { calls.push_back("prepare"); }
  void LoadOrderData() override {
    calls.push_back("load");
    TFCalcBasisClass::LoadOrderData();
  }
  std::vector<std::string> calls;
  bool failStart = false;
};

class BaseFormTest : public ::testing::Test {
 protected:
  void HostWrites(const std::string& text) { map_.Write(text); }
  void HostWrites(const ExchangeTable& table) { map_.Write(table); }
  std::string MapBytes() const { return map_.Bytes(); }
  ExchangeTable MapTable() const { return map_.Table(); }
  ui::Owned<ProbeForm> OpenForm() {
    auto form = ui::Form::Create<ProbeForm>(nullptr);
    form->OpenExchange(map_.Name());
    return form;
  }

  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::HostMap map_;
};

using test::TableOf;

std::string EmptyGridStream() {
  TDataGrid grid;
  ConfigureOrderLineGrid(grid);
  std::string stream;
  grid.SaveToStream(stream);
  return stream;
}

TEST_F(BaseFormTest, reads_the_context_keys_exactly_and_the_last_row_wins) {
  host_.Platform().SetDecimalSeparator(',');
  HostWrites(TableOf({{"V5", "01"}, {"CANCOMPRESS", "01"}, {"Netto", "257"}, {"CPID", "-5"},
                      {"cpid", "99"}, {"CPSTEUERHIGH", "19,5"}, {"CPSTEUERLOW", "7.5"},
                      {"CalcFileName", "a.calc"}, {"CalcFileName", "b.calc"},
                      {"ADRESSNAME", " Meier "}, {"Browse", "x"}}));
  auto form = OpenForm();
  form->WMStartModule();
  EXPECT_EQ(form->FV5, 1);
  EXPECT_FALSE(form->FCanCompress);  // only exactly "1" switches it on
  EXPECT_EQ(form->FNetto, 1);        // the low 8 bits of 257
  EXPECT_EQ(form->FCPID, -5);        // "cpid" is another key
  EXPECT_DOUBLE_EQ(form->FCPSteuerHigh, 19.5);
  EXPECT_DOUBLE_EQ(form->FCPSteuerLow, 0);  // not a number in the system's format
  EXPECT_EQ(form->FCalcFileName, "b.calc");
  EXPECT_EQ(form->FAdressName, " Meier ");
  EXPECT_EQ(form->FBrowse, 0);

  for (const char* on : {"1"}) {
    HostWrites(TableOf({{"CANCOMPRESS", on}}));
    auto f = OpenForm();
    f->WMStartModule();
    EXPECT_TRUE(f->FCanCompress);
  }
  for (const char* off : {" 1", "True", "1 "}) {
    HostWrites(TableOf({{"CANCOMPRESS", off}}));
    auto f = OpenForm();
    f->WMStartModule();
    EXPECT_FALSE(f->FCanCompress) << off;
  }
}

TEST_F(BaseFormTest, start_runs_the_hooks_in_order_and_restores_the_cursor) {
  HostWrites(std::string());
  auto form = OpenForm();
  form->WMStartModule();
  EXPECT_EQ(form->calls, (std::vector<std::string>{"load", "prepare", "start"}));
  EXPECT_EQ(windows_.CursorHistory(), (std::vector<int>{ui::crWaitAnimated, ui::crDefault}));

  auto unprepared = OpenForm();
  unprepared->FPrepareEnabled = false;
  unprepared->WMStartModule();
  EXPECT_EQ(unprepared->calls, (std::vector<std::string>{"load", "start"}));
}

TEST_F(BaseFormTest, a_failed_start_shows_the_error_then_closes_without_commit) {
  HostWrites(TableOf({{"X", "1"}}));
  const std::string before = MapBytes();
  auto form = OpenForm();
  form->failStart = true;
  form->ShowModal();
  EXPECT_EQ(windows_.LogLines("message: "),
            std::vector<std::string>{"<B>Möglicher Fehler:</B><BR>Kaputt"});
  EXPECT_TRUE(windows_.LogLines("idle-close: ").empty());  // closed by its own WM_CLOSE
  EXPECT_EQ(windows_.ScreenCursor(), ui::crDefault);
  form->CloseExchange();
  EXPECT_EQ(MapBytes(), before);
}

TEST_F(BaseFormTest, commit_writes_calc_file_name_and_action_and_updates_them_in_place) {
  HostWrites(TableOf({{"A", "1"}, {"ACTION", "READ"}, {"B", "2"}}));
  auto form = OpenForm();
  form->WMStartModule();
  ASSERT_TRUE(form->Commit());
  ASSERT_TRUE(form->Commit());
  form->CloseExchange();

  ExchangeTable table = MapTable();
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& row : table.Rows()) rows.emplace_back(*row.ident, row.valueB.value_or("<null>"));
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                      {"A", "1"}, {"ACTION", "WRITE"}, {"B", "2"}, {"CalcFileName", ""},
                      {"DATA", "<null>"}}));
}

TEST_F(BaseFormTest, an_empty_map_commits_calc_file_name_action_and_the_empty_grid) {
  HostWrites(std::string());
  auto form = OpenForm();
  form->WMStartModule();
  ASSERT_TRUE(form->Commit());
  form->CloseExchange();
  ExchangeTable committed = TableOf({{"CalcFileName", ""}, {"ACTION", "WRITE"}});
  committed.Append();
  committed.SetIdent(std::string("DATA"));
  committed.SetValueA(EmptyGridStream());
  const std::string expected = SaveExchangeTable(committed);
  EXPECT_EQ(MapBytes().substr(0, expected.size() + 1), expected + std::string(1, '\0'));
}

// A host table whose committed text (with CalcFileName "" and ACTION
// "WRITE" added) is exactly `size` bytes long: one row BIG whose blob and
// ValueB are sized to fit.
ExchangeTable HostTable(std::size_t blob, std::size_t pad) {
  ExchangeTable t;
  t.Append();
  t.SetIdent(std::string("BIG"));
  t.SetValueA(std::string(blob, 'x'));
  t.SetValueB(std::string(pad, 'p'));
  return t;
}

std::size_t CommittedLength(ExchangeTable t) {
  for (const char* ident : {"CalcFileName", "ACTION"}) {
    t.Append();
    t.SetIdent(std::string(ident));
    t.SetValueB(std::string(ident[0] == 'A' ? "WRITE" : ""));
  }
  t.Append();
  t.SetIdent(std::string("DATA"));
  t.SetValueA(EmptyGridStream());
  return SaveExchangeTable(t).size();
}

ExchangeTable TableCommittingTo(std::size_t size) {
  const std::size_t encodedThree = 4;  // three blob bytes take four characters
  const std::size_t base = CommittedLength(HostTable(3, 0)) - encodedThree;
  const std::size_t blob = (size - base - 100) * 3 / 4;
  const std::size_t encoded = (4 * blob + 2) / 3;
  ExchangeTable t = HostTable(blob, size - base - encoded);
  if (CommittedLength(t) != size) throw std::logic_error("no table of that size");
  return t;
}

TEST_F(BaseFormTest, commit_accepts_exactly_one_million_bytes_and_refuses_one_more) {
  HostWrites(TableCommittingTo(1000000));
  {
    auto form = OpenForm();
    ASSERT_TRUE(form->Commit());
    form->CloseExchange();
  }
  EXPECT_EQ(std::strlen(MapBytes().c_str()), 1000000u);
  EXPECT_TRUE(windows_.LogLines("message: ").empty());

  HostWrites(TableCommittingTo(1000001));
  const std::string before = MapBytes();
  auto form = OpenForm();
  EXPECT_FALSE(form->Commit());
  form->CloseExchange();
  EXPECT_EQ(MapBytes(), before);
  EXPECT_EQ(windows_.LogLines("message: "),
            std::vector<std::string>{
                "<B>Kalkulation kann nicht gespeichert werden:</B><BR>Auftragsdaten sind zu umfangreich"});
}

TEST_F(BaseFormTest, commit_without_an_open_map_reports_a_broken_map) {
  auto form = ui::Form::Create<ProbeForm>(nullptr);
  EXPECT_FALSE(form->Commit());
  EXPECT_EQ(windows_.LogLines("message: "),
            std::vector<std::string>{"<B>Kalkulation kann nicht gespeichert werden:</B><BR>Map defekt."});
}

}  // namespace
}  // namespace vc
