#include "core/grid/order_line_stream.h"

#include <algorithm>
#include <cstring>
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
// number text does. Gives back its new end.
char* UseDecimalSeparator(char* begin, char* end, char separator) {
  for (char* p = begin; p != end; ++p) {
    if (*p == '\0') return p;
    if (*p == ',' || *p == '.') *p = separator;
  }
  return end;
}

// A row line: each cell as a field and a comma, the second line as a field,
// a comma and CR LF. The line is sized once for the most its fields can
// take, written in place and cut to what it took. Columns mostly come in
// their own order, each once; then the row is read in one walk, and its text
// bytes bound the line.
void AppendRowLine(std::string& out, const CellRow& cells, const std::vector<int>& sourceColumn,
                   bool ownColumns) {
  const std::string_view secondLine = cells.Text(SparseCellStore::kSecondLineCell);
  std::size_t bound = 2 * cells.TextBytes() + 3 * sourceColumn.size() + 8;
  if (!ownColumns) {
    bound = CellFieldBound(secondLine.size()) + 3;
    for (int col : sourceColumn) bound += CellFieldBound(cells.Text(col).size()) + 1;
  }
  const std::size_t start = out.size();
  out.resize(start + bound);
  char* const begin = &out[0];
  char* p = begin + start;
  std::size_t next = 0;
  for (int col : sourceColumn) {
    p = WriteCellField(p, cells.Text(col, next));
    *p++ = ',';
  }
  p = WriteCellField(p, secondLine);
  *p++ = ',';
  *p++ = '\r';
  *p++ = '\n';
  out.resize(std::size_t(p - begin));
}

}  // namespace

namespace {

// The definition block and the title line.
void AppendHeader(const TDataGridColumns& columns, std::string& out) {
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
}

// Which column's cells each column writes: a column whose name an earlier
// column already has (ignoring case) writes that earlier column's cells, as
// a reader would place them. `ownColumns` tells that each writes its own.
std::vector<int> SourceColumns(const TDataGrid& grid, bool& ownColumns) {
  const int n = grid.Columns().Count();
  std::vector<int> sourceColumn(std::size_t(n), 0);
  ownColumns = true;
  for (int k = 0; k < n; ++k) {
    sourceColumn[std::size_t(k)] = grid.ColumnIndexOfField(grid.Columns()[k].FieldName());
    ownColumns = ownColumns && sourceColumn[std::size_t(k)] == k;
  }
  return sourceColumn;
}

}  // namespace

void WriteOrderLines(const TDataGrid& grid, std::string& out, std::size_t maxBytes) {
  const std::size_t start = out.size();
  AppendHeader(grid.Columns(), out);
  bool ownColumns = true;
  const std::vector<int> sourceColumn = SourceColumns(grid, ownColumns);
  for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
    AppendRowLine(out, grid.Store().Row(row), sourceColumn, ownColumns);
    if (out.size() - start > maxBytes) throw Error("Auftragsdaten sind zu umfangreich");
  }
}

std::size_t OrderLinesHeaderSize(const TDataGridColumns& columns) {
  std::string header;
  AppendHeader(columns, header);
  return header.size();
}

std::size_t OrderLinesSize(const TDataGrid& grid) {
  std::size_t size = OrderLinesHeaderSize(grid.Columns());
  bool ownColumns = true;
  const std::vector<int> sourceColumn = SourceColumns(grid, ownColumns);
  // Each row is written as the save writes it, into one line's room.
  std::string line;
  for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
    line.clear();
    AppendRowLine(line, grid.Store().Row(row), sourceColumn, ownColumns);
    size += line.size();
  }
  return size;
}

std::size_t EmptyRowLineSize(int columnCount) {
  // Each cell "" and its comma, then "" for the second line, a comma, CR LF.
  const std::size_t cells = columnCount > 0 ? std::size_t(columnCount) : 0;
  return 3 * cells + 5;
}

namespace {

// The definition blocks at the stream's start, up to and with the first line
// outside one (the title line), which ends them and is dropped. The names
// declared go to `declared`, at most `usableNames` of them.
void ReadDefinitionBlocks(OrderLineSource& source, std::size_t usableNames,
                          std::vector<std::string>& declared) {
  std::string_view line;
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
}

}  // namespace

std::size_t RowsReadFrom(std::string_view stream) {
  OrderLineSource source(ReadFromString(stream));
  std::vector<std::string> none;
  ReadDefinitionBlocks(source, 0, none);
  std::size_t rows = 0;
  std::string_view line;
  while (source.NextLine(line)) ++rows;
  return rows;
}

int ReadOrderLines(TDataGrid& grid, OrderLineSource& source) {
  grid.Bookmarks().Clear();
  std::string_view line;

  // A row places no more fields than the grid has columns, so names
  // declared beyond that are never used and not kept.
  std::vector<std::string> declared;
  ReadDefinitionBlocks(source, std::size_t(std::max(grid.ColCount(), 0)), declared);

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

  // Each line is read once: its fields are unquoted, unescaped and given the
  // decimal separator in one room, and the row is stored at once. Where a
  // hook or an editor watches single cell writes, each field is written as
  // soon as it is read instead, as a reader of one field at a time would.
  RowWrites writes;
  while (source.NextLine(line)) {
    ensureRow();
    const bool quiet = grid.CellWritesQuiet(row);
    OrderLineFields fields(line);
    char* out = writes.Start(fields.RoomForRest());
    // Only a field at or after the next "%" of the line can hold an escape.
    const char* const lineEnd = line.data() + line.size();
    auto nextPercent = [&](std::size_t from) {
      const void* hit = std::memchr(line.data() + from, '%', line.size() - from);
      return hit ? static_cast<const char*>(hit) : lineEnd;
    };
    const char* percent = nextPercent(0);
    for (int i = 0; fields.BeforeLastChar() && i < columnCount; ++i) {
      const int col = std::size_t(i) < targetColumn.size() ? targetColumn[std::size_t(i)] : -1;
      if (col < 0) {
        fields.Skip();
        continue;
      }
      char* const begin = out;
      char* end = fields.ReadInto(begin);
      if (percent < line.data() + std::min(fields.Position(), line.size())) {
        end = UnescapeCellTextInPlace(begin, end);
        percent = nextPercent(std::min(fields.Position(), line.size()));
      }
      if (TakesDecimalMarks(grid.Columns()[col])) end = UseDecimalSeparator(begin, end, separator);
      if (quiet) {
        out = writes.Add(col, begin, end);
      } else {
        grid.SetCells(col, row, std::string(begin, end));
        out = end;
      }
    }
    if (quiet) grid.SetRowCells(row, writes);
    if (fields.BeforeLastChar()) {
      char* const end = fields.ReadInto(out);
      grid.SetCells(kSecondLineColumn, row, std::string(out, UnescapeCellTextInPlace(out, end)));
    }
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
      Rows(row).Clear();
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
