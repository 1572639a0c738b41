#include "core/grid/column.h"

#include <gtest/gtest.h>

#include "core/grid/data_grid.h"

namespace vc {
namespace {

TEST(column, width_rule) {
  TDataGrid grid;
  TColumn& column = grid.Columns()[2];
  const std::pair<int, int> cases[] = {{5, 10}, {0, 10}, {9, 10}, {10, 10}, {33, 33}, {-1, -1}, {-7, -7}};
  for (auto [set, read] : cases) {
    column.SetWidth(set);
    EXPECT_EQ(column.Width(), read) << set;
    EXPECT_EQ(grid.ColWidths(2), read) << set;
  }
  grid.SetColWidths(2, 77);  // resized by the user
  EXPECT_EQ(column.Width(), 77);

  TDataGridColumns loose;  // no grid: the stored value
  TColumn& alone = loose.Add();
  EXPECT_EQ(alone.Width(), 10);
  alone.SetWidth(3);
  EXPECT_EQ(alone.Width(), 10);
  alone.SetWidth(-1);
  EXPECT_EQ(alone.Width(), -1);
}

TEST(column, field_name_rules_and_lookup) {
  TDataGrid grid;
  TColumn& third = grid.Columns()[2];
  third.SetFieldName("   ");
  EXPECT_EQ(third.FieldName(), "TColumn-2");
  third.SetFieldName("");
  EXPECT_EQ(third.FieldName(), "TColumn-2");
  third.SetFieldName(" Menge ");
  EXPECT_EQ(third.FieldName(), " Menge ");
  EXPECT_EQ(third.DisplayName(), "Menge");

  grid.Columns()[1].SetFieldName("Stueck");
  grid.Columns()[4].SetFieldName("STUECK");
  EXPECT_EQ(grid.ColumnIndexOfField("stueck"), 1);
  EXPECT_EQ(grid.ColumnIndexOfField(" Menge "), 2);
  EXPECT_EQ(grid.ColumnIndexOfField("Menge"), -1);
  EXPECT_EQ(grid.ColumnIndexOfField("tcolumn-4"), 3);
}

TEST(column, unassigned_values_follow_the_grid) {
  TDataGrid grid;
  TColumn& column = grid.Columns()[1];
  EXPECT_TRUE(column.AssignedValues().Empty());
  grid.Color = clWhite;
  grid.Font.Name = "Tahoma";
  EXPECT_EQ(column.Color(), clWhite);
  EXPECT_EQ(column.Font().Name, "Tahoma");
  EXPECT_EQ(column.Title().Font().Name, "Tahoma");
  EXPECT_FALSE(column.ReadOnly());
  grid.Options.Exclude(TGridOption::goEditing);
  EXPECT_TRUE(column.ReadOnly());
  EXPECT_EQ(column.Alignment(), TAlignment::taLeftJustify);

  column.SetColor(clGray);
  column.SetReadOnly(false);
  column.Title().SetCaption("Menge");
  grid.Color = clBlack;
  EXPECT_EQ(column.Color(), clGray);
  EXPECT_FALSE(column.ReadOnly());
  EXPECT_TRUE(column.AssignedValues().Contains(TColumnValue::cvTitleCaption));

  column.RestoreDefaults();
  EXPECT_EQ(column.Color(), clBlack);
  EXPECT_TRUE(column.ReadOnly());
  EXPECT_EQ(column.Title().Caption(), "");
  EXPECT_TRUE(column.AssignedValues().Empty());

  TDataGridColumns loose;
  EXPECT_EQ(loose.Add().Color(), clWindow);
  EXPECT_TRUE(loose[0].ReadOnly());
}

TEST(column, format_change_clears_the_display_mask) {
  TDataGrid grid;
  TColumn& column = grid.Columns()[1];
  column.DisplayMask = "0.00";
  column.SetFormat(TColumnFormat::cfString);
  EXPECT_EQ(column.DisplayMask, "0.00");
  column.SetFormat(TColumnFormat::cfNumber);
  EXPECT_EQ(column.DisplayMask, "");
}

TEST(column, assign_restores_defaults_then_copies_assigned_values_and_the_rest) {
  TDataGrid grid;
  grid.SetColCount(3);
  TColumn& source = grid.Columns()[1];
  TColumn& target = grid.Columns()[2];
  target.SetColor(clGray);
  target.SetAlignment(TAlignment::taCenter);
  source.SetFormat(TColumnFormat::cfNumber);
  source.DisplayMask = "0.###";
  source.SetReadOnly(true);
  source.Title().SetFont(TFont{"Arial", -12, clRed, {TFontStyle::fsItalic}});
  source.SetWidth(44);
  source.SetFieldName("Stueck");
  source.PickList = {"a", "b"};
  source.NumericKind = TEditDataType_::deFloat;

  target.Assign(source);
  EXPECT_EQ(target.Color(), grid.Color);  // not assigned in the source
  EXPECT_EQ(target.Alignment(), TAlignment::taLeftJustify);
  EXPECT_EQ(target.AssignedValues(),
            (TColumnValues{TColumnValue::cvReadOnly, TColumnValue::cvTitleFont}));
  EXPECT_TRUE(target.ReadOnly());
  EXPECT_EQ(target.Title().Font().Name, "Arial");
  EXPECT_EQ(target.Format(), TColumnFormat::cfNumber);
  EXPECT_EQ(target.DisplayMask, "0.###");
  EXPECT_EQ(grid.ColWidths(2), 44);
  EXPECT_EQ(target.FieldName(), "Stueck");
  EXPECT_EQ(target.PickList, source.PickList);
  EXPECT_EQ(target.NumericKind, TEditDataType_::deFloat);
  EXPECT_EQ(target.InternalCol(), 2);
  EXPECT_EQ(grid.Columns().UpdateCount(), 0);
}

TEST(column, assigning_a_collection_keeps_cells_and_fixed_columns) {
  TDataGrid grid;
  grid.SetCells(1, 1, "stays");
  TDataGridColumns settings;
  for (const char* name : {"Marker", "Pos.", "Stueck"}) settings.Add().SetFieldName(name);
  grid.SetColumns(settings);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.Columns()[2].FieldName(), "Stueck");
  EXPECT_EQ(grid.Cells(1, 1), "stays");
}

}  // namespace
}  // namespace vc
