#pragma once
// The standard order-line column set: the 16 fields of an order line as the
// host writes and reads them, with how each is edited and shown. The one
// definition every grid of order lines uses.
#include "core/grid/data_grid.h"

namespace vc {

constexpr int kOrderLineColumnCount = 16;

// Gives the grid exactly the 16 standard columns (ColCount 16); every
// column's values are set anew, so earlier settings of a column do not stay.
void ApplyStandardOrderLineColumns(TDataGrid& grid);

}  // namespace vc
