#include "core/grid/order_line_stream.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/base/error.h"
#include "core/base/quoted_text.h"
#include "core/grid/cell_text_escape.h"
#include "core/platform/platform.h"

namespace vc {

namespace {

void AppendFieldLine(std::string& out, const std::string& value) {
  AppendQuoted(out, value);
  out += "\r\n";
}

// Only number columns carry decimal marks: a text column of a decimal kind
// (the position and the serial number of the standard set) keeps its text.
bool TakesDecimalMarks(const TColumn& column) {
  const TColumnFormat format = column.Format();
  return (format == TColumnFormat::cfNumber || format == TColumnFormat::cfcombo) &&
         IsDecimalKind(column.NumericKind);
}

// Both marks become the system's separator; the value ends at a NUL, as a
// number text does.
void UseDecimalSeparator(std::string& value, char separator) {
  const std::size_t nul = value.find('\0');
  if (nul != std::string::npos) value.resize(nul);
  for (char& c : value)
    if (c == ',' || c == '.') c = separator;
}

}  // namespace

void WriteOrderLines(const TDataGrid& grid, std::string& out, std::size_t maxBytes) {
  const std::size_t start = out.size();
  const TDataGridColumns& columns = grid.Columns();
  const int n = columns.Count();

  AppendFieldLine(out, kDataDefStart);
  for (int k = 0; k < n; ++k) AppendFieldLine(out, columns[k].FieldName());
  AppendFieldLine(out, kSecondFieldName);
  AppendFieldLine(out, kDataDefEnd);

  for (int k = 0; k < n; ++k) {
    if (k) out += ',';
    AppendQuoted(out, columns[k].DisplayName());
  }
  out += ',';
  AppendQuoted(out, kSecondFieldName);
  out += ",\r\n";

  // A column whose name an earlier column already has (ignoring case) writes
  // that earlier column's cells, as a reader would place them.
  std::vector<int> sourceColumn(std::size_t(n), 0);
  for (int k = 0; k < n; ++k)
    sourceColumn[std::size_t(k)] = grid.ColumnIndexOfField(columns[k].FieldName());

  for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
    for (int k = 0; k < n; ++k) {
      if (k) out += ',';
      AppendQuoted(out, EscapeCellText(grid.Cells(sourceColumn[std::size_t(k)], row)));
    }
    if (n) out += ',';
    AppendQuoted(out, EscapeCellText(grid.Cells(kSecondLineColumn, row)));
    out += ",\r\n";
    if (out.size() - start > maxBytes) throw Error("Auftragsdaten sind zu umfangreich");
  }
}

std::size_t EmptyRowLineSize(int columnCount) {
  // Each cell "" and its comma, then "" for the second line, a comma, CR LF.
  const std::size_t cells = columnCount > 0 ? std::size_t(columnCount) : 0;
  return 3 * cells + 5;
}

int ReadOrderLines(TDataGrid& grid, OrderLineSource& source) {
  grid.Bookmarks().Clear();
  std::string line;

  // Definition blocks; the first line outside one (the title line) ends them
  // and is dropped. A row places no more fields than the grid has columns,
  // so names declared beyond that are never used and not kept.
  const std::size_t usableNames = std::size_t(std::max(grid.ColCount(), 0));
  std::vector<std::string> declared;
  bool declaring = false;
  while (source.NextLine(line)) {
    std::string name = OrderLineFields(line).Next();
    if (name == kDataDefStart)
      declaring = true;
    else if (name == kDataDefEnd)
      declaring = false;
    else if (declaring) {
      if (declared.size() < usableNames) declared.push_back(std::move(name));
    } else
      break;
  }

  std::vector<int> targetColumn(declared.size());
  for (std::size_t i = 0; i < declared.size(); ++i)
    targetColumn[i] = declared[i] == kSecondFieldName ? -1 : grid.ColumnIndexOfField(declared[i]);
  declared.clear();

  int row = grid.FixedRows();
  auto ensureRow = [&] {
    if (grid.RowCount() - 1 < row) {
      grid.SetRowCount(grid.RowCount() + 1);
      row = grid.RowCount() - 1;
    }
  };
  ensureRow();
  const int columnCount = grid.ColCount();
  const char separator = CurrentPlatform().DecimalSeparator();

  while (source.NextLine(line)) {
    ensureRow();
    OrderLineFields fields(line);
    for (int i = 0; fields.BeforeLastChar() && i < columnCount; ++i) {
      std::string field = fields.Next();
      const int col = std::size_t(i) < targetColumn.size() ? targetColumn[std::size_t(i)] : -1;
      if (col < 0) continue;
      std::string value = UnescapeCellText(field);
      if (TakesDecimalMarks(grid.Columns()[col])) UseDecimalSeparator(value, separator);
      grid.SetCells(col, row, std::move(value));
    }
    if (fields.BeforeLastChar())
      grid.SetCells(kSecondLineColumn, row, UnescapeCellText(fields.Next()));
    ++row;
  }
  return row;
}

bool TDataGrid::SaveToStream(std::string& stream, std::size_t maxBytes) {
  BeginLoading();
  bool saved = true;
  try {
    WriteOrderLines(*this, stream, maxBytes);
  } catch (const std::exception& e) {
    saved = false;
    if (ShowPlainMessage) ShowPlainMessage(std::string("TDataGrid.SaveToStream ") + e.what());
  }
  EndLoading(false);
  return saved;
}

bool TDataGrid::LoadFromStream(const std::string& stream) {
  HideEditor();
  MoveCursorHome();
  SetCellInvalidation(false);
  bool loaded = true;
  try {
    OrderLineSource source(ReadFromString(stream));
    const int end = ReadOrderLines(*this, source);
    for (int row = end; row < RowCount(); ++row) {
      ClearRow(row);
      ResetRowHeight(row);
    }
    SetRowCount(end);
  } catch (const std::exception&) {
    loaded = false;  // the rows read so far stay
  }
  MoveCursorHome();
  SetCellInvalidation(true);
  RaiseUserHeight();
  return loaded;
}

}  // namespace vc
