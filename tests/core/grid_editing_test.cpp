// The in-place editors of the order-line grid: which editor a cell gets
// and how it is prepared, how edits reach the cells, second-line mode, the
// host's look-up, moving columns and rows, and the focus.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/virtual_keys.h"
#include "core/grid/editor_choice.h"
#include "tests/core/grid_harness.h"

namespace vc {
namespace {

using test::CtrlKey;
using test::GridHarness;
using test::Key;
using test::Type;

constexpr int kPieces = 2, kUnit = 3, kName = 4, kSerial = 7, kPrice = 9, kTax = 10, kSum = 11,
              kUser = 14;

TEST(grid_editing, the_line_kind_and_the_column_choose_and_prepare_the_editor) {
  const struct {
    const char* marker;
    int col;
    TInplaceEditorKind editor;
    bool readOnly;
    TEditorButton button;
    const char* hint;
  } cases[] = {
      {"", kPieces, TInplaceEditorKind::FloatEdit, false, TEditorButton::None, kNumbersOnlyHint},
      {"", kUnit, TInplaceEditorKind::ComboEdit, false, TEditorButton::DropDown, kPickListHint},
      {"", kName, TInplaceEditorKind::GridEdit, false, TEditorButton::Ellipsis, kPickListHint},
      {"", kSerial, TInplaceEditorKind::ChoiceEdit, false, TEditorButton::None, kAnyDataHint},
      {"d", kPrice, TInplaceEditorKind::FloatEdit, false, TEditorButton::None, kNumbersOnlyHint},
      {"*", kSum, TInplaceEditorKind::FloatEdit, true, TEditorButton::None, kNumbersOnlyHint},
      {"t", kSum, TInplaceEditorKind::ChoiceEdit, true, TEditorButton::None, kAnyDataHint},
      {"t", kPieces, TInplaceEditorKind::ChoiceEdit, false, TEditorButton::None, kAnyDataHint},
      {"a", kSum, TInplaceEditorKind::ChoiceEdit, false, TEditorButton::None, kAnyDataHint},
      {"-", kSum, TInplaceEditorKind::ChoiceEdit, false, TEditorButton::None, kAnyDataHint},
      {"-hp", kName, TInplaceEditorKind::ChoiceEdit, false, TEditorButton::None, kAnyDataHint},
  };
  for (const auto& c : cases) {
    GridHarness h;
    h.Load({{c.marker, "1"}});
    h.Grid().SetColWidths(kSum, 30);  // in sight, so that it can be edited
    h.Grid().MoveCursor(c.col, 1);
    h.Grid().ShowEditor();
    TInplaceEdit* editor = h.Grid().ActiveEditor();
    ASSERT_TRUE(editor) << c.marker << " " << c.col;
    EXPECT_EQ(editor->Kind(), c.editor) << c.marker << " " << c.col;
    EXPECT_EQ(editor->ReadOnly, c.readOnly) << c.marker << " " << c.col;
    EXPECT_EQ(editor->Button, c.button) << c.marker << " " << c.col;
    EXPECT_EQ(editor->Hint, c.hint) << c.marker << " " << c.col;
    EXPECT_EQ(editor->Color, kEditorColor);
    EXPECT_EQ(editor->Font.Name, "Tahoma");
    const char kind = c.marker[0];
    EXPECT_EQ(editor->Font.Bold(), kind == 't' || kind == '-') << c.marker;
    EXPECT_EQ(editor->Font.Color, kind == 'a' ? clGray : clBlack) << c.marker;
    EXPECT_EQ(editor->Bounds, h.Grid().CellRect(c.col, 1));
  }
  EXPECT_EQ(ChooseEditor('\0', TColumnFormat::cfDate), TInplaceEditorKind::ChoiceEdit);
  EXPECT_EQ(ChooseEditor('\0', TColumnFormat::cfcheck), TInplaceEditorKind::ChoiceEdit);
}

TEST(grid_editing, a_decimal_number_opens_formatted_by_the_edit_mask) {
  const struct {
    const char* marker;
    int col;
    const char* cell;
    const char* shown;
  } cases[] = {
      {"", kPrice, "12,5", "12,50"},
      {"", kPrice, "keine Zahl", ",00"},
      {"", kPrice, "", ",00"},
      {"", kPieces, "2,5000", "2,5"},
      {"t", kPrice, "12,5", "12,5"},   // plain text in a text line
      {"", kTax, "16", "16"},          // a pick list shows its text
      {"", kSerial, "12,5", "12,5"},   // a text column of a decimal kind
  };
  for (const auto& c : cases) {
    GridHarness h;
    h.Load({{c.marker, "1"}});
    h.Grid().SetCells(c.col, 1, c.cell);
    h.Grid().MoveCursor(c.col, 1);
    h.Grid().ShowEditor();
    ASSERT_TRUE(h.Grid().ActiveEditor());
    EXPECT_EQ(h.Grid().ActiveEditor()->Text(), c.shown) << c.marker << " " << c.cell;
  }
}

TEST(grid_editing, the_edit_mask_is_asked_as_an_editor_opens_and_the_host_may_change_it) {
  GridHarness h;
  h.Load({{"", "1"}});
  TDataGrid& grid = h.Grid();
  grid.SetCells(kPrice, 1, "12,5");
  grid.SetCells(kSerial, 1, "A-7");
  std::vector<std::string> asked;
  grid.OnGetEditMask = [&](TDataGrid&, int col, int row, std::string& mask) {
    asked.push_back(std::to_string(col) + "," + std::to_string(row) + " '" + mask + "'");
    if (col == kPrice) mask = "0.000";
    if (col == kSerial) mask = ">LL";
  };
  const struct {
    int col;
    const char* mask;  // what the editor holds
    const char* shown;
  } cases[] = {
      {kPrice, "0.000", "12,500"},  // the host's float format formats the number
      {kSerial, ">LL", "A-7"},      // a text editor holds the mask, its text stays
      {kPieces, "0.###", "0"},      // the column's own mask, left as it was
  };
  for (const auto& c : cases) {
    grid.MoveCursor(c.col, 1);
    grid.ShowEditor();
    ASSERT_TRUE(grid.ActiveEditor());
    EXPECT_EQ(grid.ActiveEditor()->EditMask, c.mask) << c.col;
    EXPECT_EQ(grid.ActiveEditor()->Text(), c.shown) << c.col;
  }
  // The second line's memo has no mask, and nobody is asked for one.
  grid.UseSecondLine = true;
  grid.StartSecondLineMode();
  ASSERT_TRUE(grid.SecondLineMode());
  EXPECT_EQ(grid.ActiveEditor()->EditMask, "");
  EXPECT_EQ(asked, (std::vector<std::string>{"9,1 '#######.00'", "7,1 ''", "2,1 '0.###'"}));
}

TEST(grid_editing, every_change_reaches_the_cell_and_leaving_reports_the_edit) {
  GridHarness h;
  h.Load({{"", "1", "", "", "Mutter"}});
  std::vector<std::string> events;
  h.Grid().OnAfterCellInput = [&](T_CustomGrid& g) {
    events.push_back("input " + static_cast<TDataGrid&>(g).Cells(kName, 1));
  };
  h.Grid().OnAfterCellEdit = [&](T_CustomGrid&, int col, int row, const std::string& field, bool equal) {
    events.push_back("edit " + field + " " + std::to_string(col) + "," + std::to_string(row) +
                     (equal ? " equal" : " changed"));
  };
  h.Grid().MoveCursor(kName, 1);
  h.Run({Type("Bo"), Key(vk::Left), Type("\b"), Key(vk::Right), Key(vk::Return), Key(vk::F2),
         Key(vk::Left)});
  EXPECT_EQ(events, (std::vector<std::string>{"input B", "input Bo", "input o", "edit Bezeichnung1 4,1 changed",
                                              "edit Bezeichnung2 5,1 equal"}));
  EXPECT_EQ(h.Grid().Cells(kName, 1), "o");
  EXPECT_EQ(h.Grid().Col(), kName);  // Left at the caret's start went to the grid
}

TEST(grid_editing, the_editors_take_only_what_their_cells_hold) {
  const struct {
    int col;
    const char* typed;
    const char* cell;
  } cases[] = {
      {kPieces, "1.5", "1,5"},       {kPieces, "1,2,3", "1,23"},  // one mark, NumericDigits 3
      {kPieces, "-4x", "-4"},        {kPieces, "4-", "4"},
      {kPrice, "12.345", "12,34"},   {kPrice, "1234567890", "123456789"},  // nine characters
      {kTax, "1", "16 %"},           {kTax, "18", "8 %"},  // the list's next entry with the letter
      {kUnit, "x", ""},              // an empty list gives nothing
      {kName, "Tür 2", "Tür 2"},
  };
  for (const auto& c : cases) {
    GridHarness h;
    h.Load({{"", "1"}});
    h.Grid().MoveCursor(c.col, 1);
    h.Run({Type(c.typed)});
    EXPECT_EQ(h.Grid().Cells(c.col, 1), c.cell) << c.col << " " << c.typed;
  }
  GridHarness integers;
  integers.Load({{"", "1"}});
  integers.Grid().Columns()[kPieces].NumericKind = TEditDataType_::deInteger;
  integers.Grid().MoveCursor(kPieces, 1);
  integers.Run({Type("12,5678")});
  EXPECT_EQ(integers.Grid().Cells(kPieces, 1), "1256");  // no mark, four characters
}

// Ctrl+V, Shift+Insert and WM_PASTE reach the model as Paste (the real
// number editor routes them there, tests/win32/data_grid_window_test.cpp).
TEST(grid_editing, a_paste_is_filtered_like_typing) {
  const struct {
    int col;
    const char* pasted;
    const char* cell;
  } cases[] = {
      {kPieces, "abc", "7"},          {kPieces, "1.2,3", "1,23"},
      {kPieces, "-4x-", "-4"},        {kPieces, "\r\n12\t", "12"},
      {kPrice, "12.345", "12,34"},    {kPrice, "1234567890", "123456789"},
  };
  for (const auto& c : cases) {
    GridHarness h;
    h.Load({{"", "1", "7", "", "", "", "", "", "", "7"}});
    h.Grid().MoveCursor(c.col, 1);
    h.Grid().ShowEditor();
    ASSERT_NE(h.Grid().ActiveEditor(), nullptr);
    int changes = 0;
    h.Grid().OnAfterCellInput = [&](T_CustomGrid&) { ++changes; };
    h.Grid().ActiveEditor()->Paste(c.pasted);
    EXPECT_EQ(h.Grid().Cells(c.col, 1), c.cell) << c.col << " " << c.pasted;
    EXPECT_EQ(changes, std::string(c.cell) == "7" ? 0 : 1) << c.pasted;
  }
  // What reaches DATA, and nothing at all in a read-only grid.
  GridHarness h;
  h.Load({{"", "1", "7"}});
  h.Grid().MoveCursor(kPieces, 1);
  h.Grid().ShowEditor();
  h.Grid().ActiveEditor()->Paste("x2,5y");
  h.Grid().HideEditor();
  EXPECT_NE(h.SavedRows()[0].find("\"2,5\""), std::string::npos) << h.SavedRows()[0];
  h.Grid().SetGridReadOnly(true);
  h.Grid().ShowEditor();
  h.Grid().ActiveEditor()->Paste("3");
  EXPECT_EQ(h.Grid().Cells(kPieces, 1), "2,5");
}

TEST(grid_editing, a_read_only_editor_leaves_its_cell_as_it_was) {
  GridHarness h;
  h.Load({{"", "1", "2,5000", "", "", "", "", "", "", "12,5"}});
  h.Grid().SetGridReadOnly(true);
  const std::vector<std::string> before = h.SavedRows();
  h.Grid().MoveCursor(kPieces, 1);
  std::vector<ui::UserAction> walk(8, Key(vk::Right));
  walk.insert(walk.begin(), Key(vk::F2));
  h.Run(walk);
  EXPECT_EQ(h.Grid().Col(), kTax);
  EXPECT_EQ(h.SavedRows(), before);  // not "2,5" nor "12,50"
}

TEST(grid_editing, f8_edits_the_second_line_and_escape_leaves_it) {
  GridHarness off;
  off.Load({{"", "1"}});
  off.Grid().MoveCursor(kName, 1);
  off.Run({Key(vk::F2), Key(vk::F8), Type("x")});
  EXPECT_FALSE(off.Grid().SecondLineMode());
  EXPECT_EQ(off.Grid().RowHeights(1), 17);
  EXPECT_EQ(off.Grid().Cells(kName, 1), "x");

  GridHarness h;
  h.Grid().UseSecondLine = true;
  h.Load({{"", "1"}, {"", "2"}});
  h.Grid().MoveCursor(kName, 1);
  int heightDuringEdit = 0;
  TInplaceEditorKind editorDuringEdit{};
  h.Grid().OnAfterCellInput = [&](T_CustomGrid& g) {
    auto& grid = static_cast<TDataGrid&>(g);
    if (!grid.SecondLineMode()) return;
    heightDuringEdit = grid.RowHeights(1);
    editorDuringEdit = grid.ActiveEditor()->Kind();
  };
  h.Run({Key(vk::F2), Key(vk::F8), Type("Farbe: blau\rLieferung KW 12"), Key(vk::Escape)});
  EXPECT_EQ(heightDuringEdit, 17 + 13 + 5);
  EXPECT_EQ(editorDuringEdit, TInplaceEditorKind::SecondEdit);
  EXPECT_EQ(h.Grid().Cells(kSecondLineColumn, 1), "Farbe: blau\r\nLieferung KW 12");
  EXPECT_FALSE(h.Grid().SecondLineMode());
  ASSERT_TRUE(h.Grid().ActiveEditor());
  EXPECT_EQ(h.Grid().ActiveEditor()->Kind(), TInplaceEditorKind::GridEdit);
  EXPECT_EQ(h.Grid().Col(), kName);

  // An emptied second line ends the mode at once and gives the row its
  // height back; F8 and Escape on an empty one do the same.
  h.Run({Key(vk::F8), CtrlKey(vk::Home), Key(vk::Delete)});
  EXPECT_TRUE(h.Grid().SecondLineMode());
  const std::vector<ui::UserAction> emptying(27, Key(vk::Delete));
  h.Run(emptying);
  EXPECT_FALSE(h.Grid().SecondLineMode());
  EXPECT_EQ(h.Grid().Cells(kSecondLineColumn, 1), "");
  EXPECT_EQ(h.Grid().RowHeights(1), 17);
  h.Run({Key(vk::F8), Key(vk::F8)});
  EXPECT_FALSE(h.Grid().SecondLineMode());
  EXPECT_EQ(h.Grid().RowHeights(1), 17);
  h.Run({Key(vk::F8), Key(vk::Back)});
  EXPECT_FALSE(h.Grid().SecondLineMode());
}

TEST(grid_editing, the_look_up_runs_through_the_posted_message_and_swallows_failures) {
  GridHarness h;
  h.Load({{"", "1", "", "", "Schr"}});
  std::vector<std::string> calls;
  TDataSet* const dataSet = reinterpret_cast<TDataSet*>(&calls);
  h.Grid().EditorDataSet = dataSet;
  h.Grid().OnExternalDBGridEditor = [&](std::string& text, const std::string& field, int col, int row,
                                        TPoint at, const TDataGrid::TAppendRecord2& append,
                                        TDataSet* set) {
    calls.push_back("look-up " + text + " " + field + " " + std::to_string(col) + "," +
                    std::to_string(row) + (set == dataSet ? " with the data set" : ""));
    EXPECT_EQ(at.Y, h.Grid().CellRect(col, row).Bottom);
    append(col, row, set);
    throw std::runtime_error("the host's look-up failed");
  };
  h.Grid().OnAppendRecord = [&](TDataGrid* sender, int col, int row, const std::string& text, TDataSet*) {
    calls.push_back(std::string(sender ? "sender" : "no sender") + " " + std::to_string(col) + "," +
                    std::to_string(row) + " '" + text + "'");
    throw std::runtime_error("no record");
  };
  h.Grid().MoveCursor(kName, 1);
  h.Run({Key(vk::F2), Key(vk::F2), Key(vk::Right)});
  EXPECT_EQ(calls, (std::vector<std::string>{"look-up Schr Bezeichnung1 4,1 with the data set",
                                             "no sender 4,1 ''"}));
  EXPECT_TRUE(h.windows.LogLines("plain: ").empty());

  calls.clear();
  h.Grid().BeforeExternalLookup = [](TDataGrid&, int, int) { return false; };
  h.Grid().MoveCursor(kName, 1);
  h.Run({Key(vk::F2), Key(vk::F2)});
  EXPECT_TRUE(calls.empty());
  h.Grid().BeforeExternalLookup = nullptr;
  h.Grid().SetGridReadOnly(true);
  h.Run({Key(vk::F2), Key(vk::F2)});
  EXPECT_TRUE(calls.empty());
}

TEST(grid_editing, moved_columns_keep_their_columns_and_moved_rows_their_lines) {
  GridHarness h;
  h.Load({{"", "1", "2", "St", "Mutter"}, {"t", "2", "", "", "Text"}});
  h.Grid().Bookmarks().Add(1);
  h.Grid().MoveCursor(kName, 1);
  h.Grid().ColumnMoved(kName, 1);
  EXPECT_EQ(h.Grid().Columns()[1].FieldName(), "Bezeichnung1");
  EXPECT_EQ(h.Grid().Columns()[2].FieldName(), "Pos.");
  EXPECT_EQ(h.Grid().ColWidths(1), 41);
  EXPECT_EQ(h.Grid().Col(), 1);  // the current column moved along
  std::string stream;
  h.Grid().SaveToStream(stream);
  EXPECT_NE(stream.find("\"TColumn-1\"\r\n\"Bezeichnung1\"\r\n\"Pos.\"\r\n"), std::string::npos);
  EXPECT_NE(stream.find("\"\",\"Mutter\",\"1\",\"2\",\"St\","), std::string::npos);

  h.Grid().RowMoved(1, 2);
  EXPECT_EQ(h.Grid().Cells(0, 1), "t");
  EXPECT_EQ(h.Grid().Cells(1, 2), "Mutter");
  EXPECT_TRUE(h.Grid().Bookmarks().Contains(2));
  EXPECT_FALSE(h.Grid().Bookmarks().Contains(1));
  EXPECT_EQ(h.Grid().RowDragText(2), "    Pos.1 Mutter");
  h.Grid().SetCells(1, 1, "");
  h.Grid().SetCells(2, 1, "");
  EXPECT_EQ(h.Grid().RowDragText(1), "    Verschieben..");
}

TEST(grid_editing, the_mouse_sizes_and_moves_by_the_fixed_cells_and_focuses_data_cells) {
  GridHarness h;
  TDataGrid& grid = h.Grid();
  h.Load({{"", "1", "", "", "eins"}, {"", "2", "", "", "zwei"}});
  const TRect pos = grid.CellRect(1, 0);
  // The title's right edge sizes the column.
  EXPECT_EQ(grid.StateAt(pos.Right, 5), TGridState::gsColSizing);
  grid.MouseDown(pos.Right, 5, {});
  grid.MouseMove(pos.Right + 20, 5);
  grid.MouseUp(pos.Right + 20, 5);
  EXPECT_EQ(grid.ColWidths(1), 49);
  // A title drags its column; the picture shows the caption in the title font.
  const TRect name = grid.CellRect(kName, 0);
  grid.MouseDown(name.Left + 10, 5, {});
  EXPECT_EQ(grid.GridState(), TGridState::gsColMoving);
  grid.MouseMove(grid.CellRect(2, 0).Left + 5, 5);
  EXPECT_EQ(grid.CurrentDragImage().text, "Bezeichnung1");
  EXPECT_EQ(grid.CurrentDragImage().font.Name, "Tahoma");
  grid.MouseUp(grid.CellRect(2, 0).Left + 5, 5);
  EXPECT_EQ(grid.Columns()[2].FieldName(), "Bezeichnung1");
  // Escape ends a drag without moving.
  const TRect marker = grid.CellRect(0, 2);
  grid.MouseDown(marker.Left + 3, marker.Top + 3, {});
  EXPECT_EQ(grid.CurrentDragImage().text, "    Pos.2 zwei");
  int escape = vk::Escape;
  grid.KeyDown(escape, {});
  EXPECT_EQ(grid.GridState(), TGridState::gsNormal);
  EXPECT_EQ(grid.Cells(1, 2), "2");
  // The read-only grid sizes and moves nothing; leaving it brings row
  // moving back.
  grid.SetGridReadOnly(true);
  EXPECT_EQ(grid.StateAt(pos.Right, 5), TGridState::gsNormal);
  EXPECT_EQ(grid.StateAt(marker.Left + 3, marker.Top + 3), TGridState::gsNormal);
  grid.SetGridReadOnly(false);
  EXPECT_EQ(grid.StateAt(marker.Left + 3, marker.Top + 3), TGridState::gsRowMoving);
  EXPECT_EQ(grid.StateAt(pos.Right, 5), TGridState::gsNormal);
  // A click focuses a cell, a second one opens its editor.
  const TRect cell = grid.CellRect(kPieces, 2);
  grid.MouseDown(cell.Left + 3, cell.Top + 3, {});
  EXPECT_EQ(grid.Col(), kPieces);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_FALSE(grid.ActiveEditor());
  grid.MouseDown(cell.Left + 3, cell.Top + 3, {});
  EXPECT_TRUE(grid.ActiveEditor());
}

TEST(grid_editing, the_focus_finds_a_column_in_sight) {
  GridHarness h;
  h.Load({{"", "1"}});
  h.Grid().MoveCursor(kUser, 1);  // hidden
  h.Grid().Options.Include(TGridOption::goAlwaysShowEditor);
  h.Run({});
  EXPECT_EQ(h.Grid().Col(), 1);
  // With goAlwaysShowEditor the editor came up when the grid got the focus.
  EXPECT_TRUE(h.Grid().EditorMode());
}

}  // namespace
}  // namespace vc
