#pragma once
// The text a cell shows: its stored text, or that text through the
// column's DisplayMask. Lines of kind ordinary, 'd' and '*' use the masks
// (kind 't' only where OnForceFormatThisCell asks for it): a number or
// pick-list column shows its number (0 for a text that is none) through
// FormatFloat, a date column its date through FormatDateTime (a text that
// is no date stays as it is). Empty and blank texts stay as they are.
#include <string>

#include "core/grid/data_grid.h"
#include "core/platform/format_settings.h"

namespace vc {

std::string DisplayText(TDataGrid& grid, int col, int row, const TFormatSettings& settings);

}  // namespace vc
