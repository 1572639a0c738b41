#include "core/grid/order_line_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grid/order_line_grid.h"

namespace vc {
namespace {

TEST(order_line_columns, the_standard_set_names_its_fields_in_stream_order) {
  TDataGrid grid;
  grid.Columns()[3].SetColor(clRed);  // earlier settings do not stay
  ApplyStandardOrderLineColumns(grid);
  ASSERT_EQ(grid.ColCount(), kOrderLineColumnCount);
  std::vector<std::string> names, titles;
  for (int i = 0; i < kOrderLineColumnCount; ++i) {
    names.push_back(grid.Columns()[i].FieldName());
    titles.push_back(grid.Columns()[i].Title().Caption());
  }
  EXPECT_EQ(names, (std::vector<std::string>{
                       "TColumn-1", "Pos.", "Stueck", "Einheit", "Bezeichnung1", "Bezeichnung2",
                       "BestellNummer", "Seriennummer", "Artikelnummer", "Einzelbetrag", "Steuer",
                       "SummeBetrag", "intern", "ID_Artikel", "benutzer", "Rabatt"}));
  EXPECT_EQ(titles[2], "Stück");
  EXPECT_EQ(titles[9], "Preis");
  EXPECT_EQ(titles[12], "");
  EXPECT_FALSE(grid.Columns()[3].AssignedValues().Contains(TColumnValue::cvColor));
}

TEST(order_line_columns, editing_and_display_settings_of_the_set) {
  TDataGrid grid;
  ApplyStandardOrderLineColumns(grid);
  const TDataGridColumns& c = grid.Columns();
  // The columns whose decimal marks are made the system's on load.
  std::vector<int> numeric;
  for (int i = 0; i < c.Count(); ++i)
    if ((c[i].Format() == TColumnFormat::cfNumber || c[i].Format() == TColumnFormat::cfcombo) &&
        IsDecimalKind(c[i].NumericKind))
      numeric.push_back(i);
  EXPECT_EQ(numeric, (std::vector<int>{2, 9, 10, 11, 15}));

  EXPECT_EQ(c[2].EditMask, "0.###");
  EXPECT_EQ(c[2].DisplayMask, "0.###");
  EXPECT_EQ(c[2].NumericDigits, 3);
  EXPECT_EQ(c[2].NumericPrecision, 10);
  EXPECT_EQ(c[9].DisplayMask, "#######.00 'DM'");
  EXPECT_EQ(c[15].DisplayMask, "##.0 '%'");
  EXPECT_EQ(c[10].PickList, (std::vector<std::string>{"8 %", "16 %"}));
  EXPECT_TRUE(c[11].ReadOnly());
  EXPECT_FALSE(c[9].ReadOnly());
  EXPECT_EQ(c[14].Color(), 0xE6FFFFu);
  EXPECT_EQ(c[14].NumericDigits, 20);
  EXPECT_EQ(c[3].Alignment(), TAlignment::taRightJustify);
  EXPECT_EQ(c[15].Alignment(), TAlignment::taLeftJustify);
  EXPECT_TRUE(c[0].Intern && c[12].Intern && c[13].Intern && !c[14].Intern);
  EXPECT_FALSE(c[1].ButtonExists);
  EXPECT_FALSE(c[1].LimitToList);
  EXPECT_TRUE(c[6].LimitToList);
  const TFont tahoma{"Tahoma", -11, clBlack, {}};
  EXPECT_EQ(c[1].Font(), tahoma);
  EXPECT_EQ(c[15].Title().Font(), tahoma);
  EXPECT_FALSE(c[0].AssignedValues().Contains(TColumnValue::cvFont));
}

TEST(order_line_grid, is_configured_as_the_preview_views_grid) {
  TDataGrid grid;
  bool loaded = false;
  grid.OnAfterloading = [&](TDataGrid&) { loaded = true; };
  ConfigureOrderLineGrid(grid);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(grid.ColCount(), 16);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.RowHeights(0), 17);
  EXPECT_EQ(grid.RowHeights(1), 17);
  std::vector<int> widths;
  for (int i = 0; i < grid.ColCount(); ++i) widths.push_back(grid.Columns()[i].Width());
  EXPECT_EQ(widths, (std::vector<int>{10, 29, 34, 32, 41, 36, 39, 34, 30, 33, 20, -1, -1, -1, -1, 37}));
  using O = TGridOption;
  EXPECT_EQ(grid.Options, (TGridOptions{O::goFixedVertLine, O::goFixedHorzLine, O::goVertLine,
                                        O::goHorzLine, O::goRowSizing, O::goColSizing,
                                        O::goRowMoving, O::goColMoving, O::goEditing}));
  using D = TDataGridOption;
  EXPECT_EQ(grid.DataGridOptions,
            (TDataGridOptions{D::dgoAppendRow, D::dgoInsertRow, D::dgoDeleteRow}));
  EXPECT_EQ(grid.RowCountMin(), 0);
  EXPECT_EQ(grid.SelectedIndex(), 1);
  EXPECT_EQ(grid.MaxSecondHeight(), 50);
  EXPECT_FALSE(grid.SecondLine());
  EXPECT_FALSE(grid.UseSecondLine);
  EXPECT_EQ(grid.LeftStartSecond, 1);
  EXPECT_EQ(grid.RightEndSecond, 2);
  EXPECT_EQ(grid.SecondFont.Name, "Tahoma");
  EXPECT_EQ(grid.Color, clWhite);
  EXPECT_EQ(grid.BorderStyle, TBorderStyle::bsNone);
  EXPECT_EQ(grid.Columns()[0].Color(), clWhite);  // unassigned: the grid's
}

}  // namespace
}  // namespace vc
