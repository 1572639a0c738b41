// What the controls the framework draws itself tell a screen reader: the
// chooser's list, HTML labels, the order-line grid and splitters.
#include <gtest/gtest.h>

#include <limits>

#include "core/ui/accessibility/data_grid_accessible.h"
#include "core/ui/accessibility/html_label_accessible.h"
#include "core/ui/accessibility/list_box_accessible.h"
#include "core/ui/accessibility/splitter_accessible.h"
#include "core/ui/headless_window_system.h"
#include "core/ui/sb_html_label.h"
#include "tests/core/grid_harness.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

using ui::AccessiblePath;
using ui::AccessibleRole;

// Each case pairs label HTML with what a reader hears. Tags vanish, and a <BR> between words
// becomes one blank. Blanks at both ends are trimmed, so "<BR><BR>" gives "". Entities, &nbsp;
// included, become their characters. A CR LF inside the text disappears with no blank in its
// place.
TEST(accessibility, label_text_drops_markup_and_reads_line_breaks_as_blanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Diese Funktion fügt eine Adresse<BR>aus einer Vcard-Datei (z.B. Outlook)<BR>als neue "
       "Adresse ein.<BR>",
       "Diese Funktion fügt eine Adresse aus einer Vcard-Datei (z.B. Outlook) als neue Adresse "
       "ein."},
      {"<B>Möglicher Fehler:</B><br>Datei fehlt", "Möglicher Fehler: Datei fehlt"},
      {"3 von 8 Kontakten", "3 von 8 Kontakten"},
      {"  a &lt;b&gt; &amp;&nbsp;c  ", "a <b> & c"},
      {"<A HREF=\"http://x\">Preise</A> ansehen", "Preise ansehen"},
      {"zwei\r\nZeilen", "zweiZeilen"},  // the label joins its lines
      {"<BR><BR>", ""},
      {"", ""},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(ui::AccessibleLabelText(html), text) << html;
}

// Every path here survives the round trip from path to number and back. The empty path is 0, and a
// one-index path {i} is i+1, so {2} gives 3 and 70000 is allowed. Two-index paths map to negative
// numbers, kept apart from the child numbers a reader counts from one.
TEST(accessibility, child_ids_number_children_from_one_and_deeper_elements_below_zero) {
  const std::vector<AccessiblePath> paths = {
      {}, {0}, {41}, {0, 0}, {3, 5}, {32000, 65000}, {70000}};
  for (const AccessiblePath& path : paths) {
    const std::optional<long> id = ui::AccessibleChildId(path);
    ASSERT_TRUE(id) << path.size();
    EXPECT_EQ(ui::AccessiblePathOfChildId(*id), path) << *id;
  }
  EXPECT_EQ(ui::AccessibleChildId({}), 0);
  EXPECT_EQ(ui::AccessibleChildId({2}), 3);
  EXPECT_LT(*ui::AccessibleChildId({0, 0}), 0);
  // Too deep, too large or negative: no number rather than a wrong one.
  for (const AccessiblePath& path :
       std::vector<AccessiblePath>{{1, 2, 3}, {40000, 1}, {1, 70000}, {-1}})
    EXPECT_FALSE(ui::AccessibleChildId(path)) << path.size();
  // A reader's number no element was given names none, the most negative
  // one of a 32-bit long among them.
  const long foreign[] = {std::numeric_limits<long>::min(), -2147483647L - 1, -2147352576L,
                          -65536L};
  // Each of these numbers must decode to no path at all.
  for (long id : foreign) EXPECT_FALSE(ui::AccessiblePathOfChildId(id)) << id;
}

// Rows hold tab-separated columns. The columns of a row are joined by ", " into its name, and an
// empty last column adds nothing ("Schmidt, Uwe\t" gives "Schmidt, Uwe").
TEST(accessibility, list_rows_are_items_named_by_their_columns_and_the_list_by_its_label) {
  ui::HeadlessWindowSystem windows;
  ui::ScopedWindowSystem scope(windows);
  ui::ListBox list(nullptr, "ListCards");
  ui::HtmlLabel count(nullptr, "HTMLabelCount");
  list.SetItems({"Müller, Hans\tHauptstr. 1, 10115 Berlin", "(ohne Namen)\tBeispiel GmbH",
                 "Schmidt, Uwe\t"});
  ui::ListBoxAccessible tree(list);

  EXPECT_EQ(tree.Element({}).name, "");  // no label
  // Label is assigned before the label gets its text, yet the name shows that text: the name is
  // read from the label each time the element is asked for.
  list.Label = &count;
  count.SetHTMLText("3 von 8 Kontakten");
  EXPECT_EQ(tree.Element({}).role, AccessibleRole::List);
  EXPECT_EQ(tree.Element({}).name, "3 von 8 Kontakten");
  ASSERT_EQ(tree.ChildCount({}), 3);
  const char* names[] = {"Müller, Hans, Hauptstr. 1, 10115 Berlin", "(ohne Namen), Beispiel GmbH",
                         "Schmidt, Uwe"};
  for (int i = 0; i < 3; ++i) {
    const ui::AccessibleElement item = tree.Element({i});
    EXPECT_EQ(item.role, AccessibleRole::ListItem);
    EXPECT_EQ(item.name, names[i]);
    EXPECT_EQ(item.states & (ui::kAccSelected | ui::kAccFocused), 0u);
    EXPECT_EQ(tree.ChildCount({i}), 0);
  }
  // No row starts focused, and index 3, one past the last row, is not an element.
  EXPECT_FALSE(tree.FocusedElement());
  EXPECT_FALSE(tree.Contains({3}));

  // Choosing through the tree is the user's choice: OnChange runs, and
  // the row is then selected and focused; the default action double-clicks.
  int changes = 0, doubleClicks = 0;
  list.OnChange = [&](ui::ListBox&) { ++changes; };
  list.OnDblClick = [&](ui::ListBox&) { ++doubleClicks; };
  EXPECT_TRUE(tree.Select({1}));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tree.Element({1}).states & (ui::kAccSelected | ui::kAccFocused),
            ui::kAccSelected | ui::kAccFocused);
  EXPECT_EQ(tree.FocusedElement(), AccessiblePath{1});
  EXPECT_EQ(tree.Element({1}).defaultAction, "Doppelklick");
  // The default action on row 2 also moves the list's ItemIndex to that row, and OnDblClick is
  // counted once.
  EXPECT_TRUE(tree.DoDefaultAction({2}));
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(doubleClicks, 1);
  // A row past the end and the list itself refuse both actions.
  EXPECT_FALSE(tree.Select({5}));
  EXPECT_FALSE(tree.DoDefaultAction({}));
}

TEST(accessibility, a_label_is_static_text_and_each_link_a_child_that_opens_it) {
  test::TempHost host;  // the program list is looked for beside the host
  ui::HeadlessWindowSystem windows;
  ui::ScopedWindowSystem scope(windows);
  test::FakeSystemShell shell;
  // The label gets bounds and is painted before the tree is queried, since the link bounds below
  // are checked against where the links were drawn.
  TSBHTM label(nullptr);
  label.SetBounds(0, 0, 300, 40);
  label.SetHTMLText(
      "<B>Preise:</B><BR>siehe <A HREF=\"http://example.org/preise\">Preis<B>liste</B></A> "
      "und <a href=\"mailto:info@example.org\">Post</a>");
  label.Paint();
  ui::HtmlLabelAccessible tree(label, nullptr);

  const ui::AccessibleElement text = tree.Element({});
  EXPECT_EQ(text.role, AccessibleRole::StaticText);
  // The <B> inside the first link adds nothing to either name: the link reads "Preisliste", and
  // value carries the target from HREF.
  EXPECT_EQ(text.name, "Preise: siehe Preisliste und Post");
  ASSERT_EQ(tree.ChildCount({}), 2);
  const ui::AccessibleElement first = tree.Element({0}), second = tree.Element({1});
  EXPECT_EQ(first.role, AccessibleRole::Link);
  EXPECT_EQ(first.name, "Preisliste");
  EXPECT_EQ(first.value, "http://example.org/preise");
  EXPECT_EQ(first.defaultAction, "Öffnen");
  EXPECT_NE(first.states & ui::kAccLinked, 0u);
  EXPECT_EQ(second.name, "Post");

  // Each link lies where it was drawn: the point of its bounds is the link.
  for (int link = 0; link < 2; ++link) {
    const std::optional<ui::Rect> at = tree.Bounds({link});
    ASSERT_TRUE(at);
    // The midpoint of the bounds (left + width / 2, top + height / 2) must hit the same link
    // index.
    EXPECT_EQ(label.LinkAt(at->left + at->width / 2, at->top + at->height / 2), link);
  }
  // The label as a whole reports no bounds from the tree.
  EXPECT_FALSE(tree.Bounds({}));

  int opened = 0;
  label.OnLinkOpened = [&] { ++opened; };
  // Opening link 1 goes through the system shell, which the fake logs as one open line with the
  // quoted target, and runs OnLinkOpened once. Index 2 is past the two links.
  EXPECT_TRUE(tree.DoDefaultAction({1}));
  EXPECT_EQ(shell.LogLines("shell: "), std::vector<std::string>{"open \"mailto:info@example.org\""});
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(tree.DoDefaultAction({2}));
  EXPECT_FALSE(tree.DoDefaultAction({}));

  // A plain label without links has no children.
  ui::HtmlLabel plain(nullptr, "HTMLabel2");
  plain.SetHTMLText("Telefonnummer:");
  ui::HtmlLabelAccessible plainTree(plain, nullptr);
  EXPECT_EQ(plainTree.ChildCount({}), 0);
  EXPECT_EQ(plainTree.Element({}).name, "Telefonnummer:");
}

// Tree row 0 is the title row and the loaded lines follow, so tree row 2 is the second line, named
// "Zeile 2".
TEST(accessibility, the_grid_is_a_table_of_rows_with_a_cell_per_visible_column) {
  test::GridHarness harness;
  // Marker, Pos., Stück, Einheit, Bezeichnung1, ..., Preis (column 9).
  harness.Load({{"d", "1", "4", "Stk", "Schrauben", "", "", "", "", "12,5"},
                {"t", "2", "", "", "Zwischentext"}});
  TDataGrid& grid = harness.Grid();
  ui::DataGridAccessible tree(grid);

  EXPECT_EQ(tree.Element({}).role, AccessibleRole::Table);
  ASSERT_EQ(tree.ChildCount({}), 3);  // the title row and two lines
  // Columns 11 to 14 are hidden: 12 of 16 columns are cells.
  const std::vector<int> columns = tree.VisibleColumns();
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}));
  EXPECT_EQ(tree.ChildCount({1}), 12);
  EXPECT_EQ(tree.Element({0}).name, "Spaltentitel");
  EXPECT_EQ(tree.Element({2}).name, "Zeile 2");
  EXPECT_EQ(tree.Element({1}).role, AccessibleRole::Row);

  struct Case {
    AccessiblePath path;
    AccessibleRole role;
    const char* name;
    const char* description;
  };
  // The second index of a path counts visible columns, not grid columns: {0, 11} is the twelfth
  // visible column, grid column 15, headed "Rabatt". Cells carry their column title as
  // description, while headers and the marker column carry none. The marker reads "D" for a "d"
  // line and "Z" for a "t" line.
  const Case cases[] = {
      {{0, 2}, AccessibleRole::ColumnHeader, "Stück", ""},
      {{0, 9}, AccessibleRole::ColumnHeader, "Preis", ""},
      {{0, 11}, AccessibleRole::ColumnHeader, "Rabatt", ""},
      {{1, 0}, AccessibleRole::Cell, "D", ""},  // the marker's letter
      {{1, 2}, AccessibleRole::Cell, "4", "Stück"},
      {{1, 4}, AccessibleRole::Cell, "Schrauben", "Bezeichnung1"},
      {{1, 9}, AccessibleRole::Cell, "12,50 DM", "Preis"},  // through the display mask
      {{1, 11}, AccessibleRole::Cell, "", "Rabatt"},
      {{2, 0}, AccessibleRole::Cell, "Z", ""},
      {{2, 4}, AccessibleRole::Cell, "Zwischentext", "Bezeichnung1"},
  };
  for (const Case& c : cases) {
    const ui::AccessibleElement cell = tree.Element(c.path);
    EXPECT_EQ(cell.role, c.role) << c.name;
    EXPECT_EQ(cell.name, c.name);
    EXPECT_EQ(cell.description, c.description) << c.name;
  }

  // The current cell is the focused one, wherever the cursor goes.
  grid.FocusCell(2, 1);
  EXPECT_EQ(tree.FocusedElement(), (AccessiblePath{1, 2}));
  EXPECT_NE(tree.Element({1, 2}).states & ui::kAccFocused, 0u);
  EXPECT_EQ(tree.Element({1, 3}).states & ui::kAccFocused, 0u);
  grid.FocusCell(15, 2);
  EXPECT_EQ(tree.FocusedElement(), (AccessiblePath{2, 11}));
  // "Summe" (column 11) is read-only; a cell in sight has bounds.
  EXPECT_NE(tree.Element({1, 1}).states & ui::kAccFocusable, 0u);
  const std::optional<ui::Rect> cell = tree.Bounds({1, 2});
  ASSERT_TRUE(cell);
  // The cell's bounds are CellRect converted from its edges to left, top, width and height.
  const TRect expected = grid.CellRect(2, 1);
  EXPECT_EQ(*cell, (ui::Rect{expected.Left, expected.Top, expected.Width(), expected.Height()}));
  // Index 12 is one past the twelve visible columns, so it has no bounds.
  EXPECT_FALSE(tree.Bounds({1, 12}));
  EXPECT_FALSE(tree.Contains({3}));
}

// The name joins PaneBefore and PaneAfter with " | ". With only PaneBefore set it is that text
// alone, and with neither it is empty.
TEST(accessibility, a_splitter_is_a_separator_named_after_its_panes) {
  ui::HeadlessWindowSystem windows;
  ui::ScopedWindowSystem scope(windows);
  ui::SplitterX splitter(nullptr, "SplitterX1");
  ui::SplitterAccessible tree(splitter);
  EXPECT_EQ(tree.Element({}).role, AccessibleRole::Separator);
  EXPECT_EQ(tree.Element({}).name, "");
  splitter.PaneBefore = "Text oben";
  EXPECT_EQ(tree.Element({}).name, "Text oben");
  splitter.PaneAfter = "Positionen";
  EXPECT_EQ(tree.Element({}).name, "Text oben | Positionen");
  EXPECT_EQ(tree.ChildCount({}), 0);
}

}  // namespace
}  // namespace vc
