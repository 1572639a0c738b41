#include "core/grid/display_text.h"

#include "core/base/numbers.h"
#include "core/base/strings.h"
#include "core/format/format_date_time.h"
#include "core/format/format_float.h"
#include "core/grid/line_kind.h"

namespace vc {

std::string DisplayText(TDataGrid& grid, int col, int row, const TFormatSettings& settings) {
  const std::string& text = grid.Cells(col, row);
  if (col < 0 || col >= grid.Columns().Count()) return text;
  const TColumn& column = grid.Columns()[col];
  if (column.DisplayMask.empty() || Trim(text).empty()) return text;
  const char kind = grid.LineKind(row);
  if (!ShowsDisplayMasks(kind)) {
    bool force = false;
    if (kind == 't' && grid.OnForceFormatThisCell) grid.OnForceFormatThisCell(col, row, force);
    if (!force) return text;
  }
  switch (column.Format()) {
    case TColumnFormat::cfNumber:
    case TColumnFormat::cfcombo: {
      double number = 0;
      if (!TryParseSystemFloat(text, settings.DecimalSeparator, number)) number = 0;
      return FormatFloat(column.DisplayMask, number, settings);
    }
    case TColumnFormat::cfDate: {
      TDateTime date = 0;
      if (!TryStrToDateTime(text, date, settings)) return text;
      return FormatDateTime(column.DisplayMask, date, settings);
    }
    default:
      return text;
  }
}

}  // namespace vc
