// Whole exchanges through RunCalcModule, as the exported entry runs them,
// with a real named mapping and the headless window system.
#include "module/forms/module_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

#include "core/base/strings.h"
#include "core/grid/data_grid.h"
#include "core/grid/order_line_grid.h"
#include "core/host/exchange_table.h"
#include "core/host/map_stream.h"
#include "core/host/value_compression.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/calc_basis_form.h"
#include "tests/support/host_map.h"
#include "tests/support/host_records.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

const char kCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Hans;;Dr.;\r\nORG:Firma GmbH\r\n"
    "TEL;TYPE=WORK:030 1234\r\nEMAIL:hans@example.de\r\n"
    "ADR;TYPE=WORK:;;Hauptstr. 1;Berlin;;10115;Deutschland\r\nEND:VCARD\r\n";

class ModuleRunTest : public ::testing::Test {
 protected:
  void SetUp() override { host_.Write("card.vcf", kCard); }

  void SetTargets(int tel, int cell, int fax, int email) {
    host_.Write("UserMode.INI", "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=" + std::to_string(tel) +
                                    "\r\nVCard.Plugin.cell.Fieldnumber=" + std::to_string(cell) +
                                    "\r\nVCard.Plugin.FaxNum.Fieldnumber=" + std::to_string(fax) +
                                    "\r\nVCard.Plugin.email.Fieldnumber=" + std::to_string(email) +
                                    "\r\n\r\n");
  }
  void HostWrites(const ExchangeTable& table) { map_.Write(table); }
  int Run() { return RunCalcModule(map_.Name().c_str()); }
  std::string MapBytes() const { return map_.Bytes(); }
  ExchangeTable MapTable() const { return map_.Table(); }
  // The host's table with a row of its own that the module must keep.
  ExchangeTable HostTable(const std::vector<std::string>& helper) {
    ExchangeTable t = test::HostTable(helper);
    t.Append();
    t.SetIdent(std::string("Custom"));
    t.SetValueB(std::string("bleibt"));
    return t;
  }

  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::HostMap map_;
};

TEST_F(ModuleRunTest, a_host_named_card_is_imported_committed_and_the_window_closes) {
  SetTargets(0, 1, 2, 19);
  HostWrites(HostTable(test::HelperLines(host_.Path("card.vcf"))));
  EXPECT_EQ(Run(), 0);

  ExchangeTable table = MapTable();
  std::vector<std::string> idents;
  for (const auto& row : table.Rows()) idents.push_back(row.ident.value_or("<null>"));
  EXPECT_EQ(idents, (std::vector<std::string>{"CPID", "Helper", "Custom", "CalcFileName", "ACTION",
                                               "DATA"}));
  ASSERT_TRUE(table.Locate("CPID"));
  EXPECT_EQ(table.ValueB(), "42");
  ASSERT_TRUE(table.Locate("Custom"));
  EXPECT_EQ(table.ValueB(), "bleibt");
  ASSERT_TRUE(table.Locate("CalcFileName"));
  EXPECT_EQ(table.Current().valueB, std::optional<std::string>(""));
  ASSERT_TRUE(table.Locate("ACTION"));
  EXPECT_EQ(table.ValueB(), "WRITE");
  ASSERT_TRUE(table.Locate("Helper"));
  std::vector<std::string> lines = SplitLines(table.ValueA());
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[11], "Müller");
  EXPECT_EQ(lines[10], "Hans");
  EXPECT_EQ(lines[2], "Dr.");
  EXPECT_EQ(lines[12], "Firma GmbH");
  EXPECT_EQ(lines[5], "Hauptstr. 1");
  EXPECT_EQ(lines[6], "10115");
  EXPECT_EQ(lines[7], "Berlin");
  EXPECT_EQ(lines[13], "030 1234");
  EXPECT_EQ(lines[32], "hans@example.de");
  EXPECT_EQ(windows_.LogLines("sound: "), std::vector<std::string>{"29444 bytes"});
  EXPECT_TRUE(windows_.LogLines("idle-close: ").empty());
}

TEST_F(ModuleRunTest, nothing_to_do_closes_at_once_and_leaves_the_map_as_the_host_wrote_it) {
  SetTargets(3, 4, 5, 6);
  for (const auto& helper : {test::HelperLines(host_.Path("card.vcf"), "0"),
                             std::vector<std::string>{}}) {
    HostWrites(HostTable(helper));
    const std::string before = MapBytes();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(MapBytes(), before);
  }
  EXPECT_TRUE(windows_.LogLines("idle-close: ").empty());
  // The four targets were written back unchanged on every close, and the
  // hidden preview left its two pane heights beside them.
  EXPECT_EQ(host_.Read("UserMode.INI"),
            "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=3\r\nVCard.Plugin.cell.Fieldnumber=4\r\n"
            "VCard.Plugin.FaxNum.Fieldnumber=5\r\nVCard.Plugin.email.Fieldnumber=6\r\n"
            "SmartDataGridInternalPreview.TopText.Height.=37\r\n"
            "SmartDataGridInternalPreview.BottomText.Height.=50\r\n\r\n");
}

TEST_F(ModuleRunTest, a_plain_call_keeps_every_byte_of_the_hosts_settings_it_does_not_change) {
  // The host's own lines above the first section and in a second [MODE]:
  // neither is read, both stay where they are.
  const std::string top = "; Einstellungen des Hauptprogramms\r\nVersion=7\r\n";
  const std::string mode =
      "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=3\r\nVCard.Plugin.cell.Fieldnumber=4\r\n"
      "VCard.Plugin.FaxNum.Fieldnumber=5\r\nVCard.Plugin.email.Fieldnumber=6\r\n";
  const std::string rest = "\r\n[MODE]\r\nHauptprogramm.Fenster=maximiert\r\n";
  host_.Write("UserMode.INI", top + mode + rest);
  HostWrites(HostTable({}));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(host_.Read("UserMode.INI"),
            top + mode +
                "SmartDataGridInternalPreview.TopText.Height.=37\r\n"
                "SmartDataGridInternalPreview.BottomText.Height.=50\r\n" +
                rest);
}

TEST_F(ModuleRunTest, a_damaged_packed_order_is_refused_at_start_and_nothing_is_imported) {
  SetTargets(0, 1, 2, 3);
  const std::string packed = CompressStream(
      "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"Bezeichnung\"\r\n\"@@DATADEF END@@\"\r\n"
      "\"Pos.\",\"Bezeichnung\",\r\n\"1\",\"Schreibtisch Eiche\",\r\n\"2\",\"Stuhl\",\r\n");
  std::string wrongSum = packed;
  wrongSum.back() = char(wrongSum.back() ^ 1);
  struct Case { const char* name; std::string data; bool committed; };
  const Case cases[] = {
      {"whole", packed, true},
      {"cut in half", packed.substr(0, packed.size() / 2), false},
      {"a wrong checksum", wrongSum, false},
  };
  for (const Case& c : cases) {
    HostWrites(test::AutoImportTable(host_.Path("card.vcf"), c.data, {{"CANCOMPRESS", "1"}}));
    const std::string before = MapBytes();
    const std::size_t shownBefore = windows_.LogLines("message: ").size();
    EXPECT_EQ(Run(), 0);
    auto messages = windows_.LogLines("message: ");
    messages.erase(messages.begin(), messages.begin() + std::ptrdiff_t(shownBefore));
    if (c.committed) {
      EXPECT_TRUE(messages.empty()) << c.name;
      EXPECT_NE(MapBytes(), before) << c.name;
      continue;
    }
    EXPECT_EQ(MapBytes(), before) << c.name;
    ASSERT_EQ(messages.size(), 1u) << c.name;
    EXPECT_EQ(messages[0].rfind("<B>Möglicher Fehler:</B><BR>Auftragsdaten können nicht entpackt werden: ", 0), 0u)
        << c.name << ": " << messages[0];
  }
}

TEST_F(ModuleRunTest, an_oversize_commit_shows_why_and_leaves_the_map_unchanged) {
  SetTargets(0, 1, 2, 3);
  // The card's organisation makes the imported address lines longer than
  // the host's by far more than the map has left.
  host_.Write("long.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lang;Otto\r\nORG:" + std::string(250, 'O') +
                              "\r\nEND:VCARD\r\n");
  ExchangeTable table = HostTable(test::HelperLines(host_.Path("long.vcf")));
  // The table as the start measures the commit: its two rows and the empty
  // grid's order lines.
  ExchangeTable measured = table;
  std::string emptyOrder;
  TDataGrid grid;
  ConfigureOrderLineGrid(grid);
  grid.SaveToStream(emptyOrder);
  for (const auto& [ident, value] : {std::pair{"CalcFileName", ""}, std::pair{"ACTION", "WRITE"}}) {
    measured.Append();
    measured.SetIdent(std::string(ident));
    measured.SetValueB(std::string(value));
  }
  measured.Append();
  measured.SetIdent(std::string("DATA"));
  measured.SetValueA(emptyOrder);
  // A row that fills the map to a few bytes below its end at start: the
  // start lets the call in, the commit with the imported lines does not fit.
  std::size_t big = (kExchangeMapSize - SaveExchangeTable(measured).size()) * 3 / 4;
  for (const std::size_t fill = kExchangeMapSize - 40;;) {
    ExchangeTable probe = measured;
    probe.Append();
    probe.SetIdent(std::string("BIG"));
    probe.SetValueA(std::string(big, 'x'));
    if (SaveExchangeTable(probe).size() <= fill) break;
    big -= 3;
  }
  table.Append();
  table.SetIdent(std::string("BIG"));
  table.SetValueA(std::string(big, 'x'));
  HostWrites(table);
  const std::string before = MapBytes();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(MapBytes(), before);
  EXPECT_EQ(windows_.LogLines("message: "),
            std::vector<std::string>{
                "<B>Kalkulation kann nicht gespeichert werden:</B><BR>Auftragsdaten sind zu umfangreich"});
}

TEST_F(ModuleRunTest, a_wrong_map_name_shows_the_open_error_and_returns_zero) {
  EXPECT_EQ(RunCalcModule("vcardmod-no-such-map"), 0);
  EXPECT_EQ(windows_.LogLines("plain: "),
            std::vector<std::string>{"Error opening file mapping object vcardmod-no-such-map\r\nCode 2"});
}

TEST_F(ModuleRunTest, unchosen_targets_stop_the_host_named_import_and_the_window_waits) {
  HostWrites(HostTable(test::HelperLines(host_.Path("card.vcf"))));
  const std::string before = MapBytes();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(windows_.LogLines("message: "),
            std::vector<std::string>{"Legen Sie zunächst die Zielfelder fest."});
  EXPECT_EQ(windows_.LogLines("idle-close: "), std::vector<std::string>{"FFunction1"});
  EXPECT_EQ(MapBytes(), before);
}

}  // namespace
}  // namespace vc
