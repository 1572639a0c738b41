#pragma once
// The order-line stream: the text in which the order lines travel between
// the host and the module. A definition block declares the columns by field
// name, a title line follows, then one line per grid row:
//
//   "@@DATADEF START@@"            one line per column FieldName, then
//   "TColumn-1"                    "SecondField" and the end marker
//   …
//   "SecondField"
//   "@@DATADEF END@@"
//   "TColumn-1","Pos.",…,"SecondField",        display names
//   "t","1",…,"second line",                   cells, then the second line
//
// Every field is quoted with inner quotes doubled; cell values and second
// lines are escaped (cell_text_escape.h). Lines end in CR LF.
#include <string>
#include <string_view>

#include "core/grid/data_grid.h"
#include "core/grid/order_line_reader.h"

namespace vc {

constexpr const char* kDataDefStart = "@@DATADEF START@@";
constexpr const char* kDataDefEnd = "@@DATADEF END@@";
constexpr const char* kSecondFieldName = "SecondField";

// Appends the grid's columns and its rows from FixedRows on. Throws Error
// ("Auftragsdaten sind zu umfangreich") as soon as the text it appended is
// longer than maxBytes; `out` then holds a cut-off stream.
void WriteOrderLines(const TDataGrid& grid, std::string& out,
                     std::size_t maxBytes = std::string::npos);

// The length of a row line whose cells and second line are all empty, in
// a grid of columnCount columns: no row line is shorter.
std::size_t EmptyRowLineSize(int columnCount);
// The length of the definition block and the title line for these columns.
std::size_t OrderLinesHeaderSize(const TDataGridColumns& columns);
// The length of what WriteOrderLines appends for the grid, measured row by
// row without holding the whole text.
std::size_t OrderLinesSize(const TDataGrid& grid);

// How many rows ReadOrderLines fills from the stream: its lines after the
// definition blocks and the line that ends them. One pass, no line kept.
std::size_t RowsReadFrom(std::string_view stream);

// Writes the rows of the stream into the grid from FixedRows on, adding
// rows as lines arrive, and returns the row after the last one filled.
// Fields go to columns by their declared position; declared names match
// FieldNames ignoring case, the markers and "SecondField" match exactly.
// The field after the first ColCount fields is the row's second line. In
// numeric columns (cfNumber, cfcombo) of kind deFloat or deCurrency every
// "," and "." becomes the system's decimal separator. Leaves rows after the
// returned one as they were; throws only what the grid's cell hooks throw.
int ReadOrderLines(TDataGrid& grid, OrderLineSource& source);

}  // namespace vc
