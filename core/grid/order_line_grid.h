#pragma once
// The grid that holds an order's lines while the module runs, set up as the
// hidden preview view has it: what the host gets back is saved from a grid
// configured by this function.
#include "core/grid/data_grid.h"

namespace vc {

// For a new grid: the standard column set, one empty line (RowCount 2, rows
// 17 pixels high), editing and row operations on, second lines not kept
// (UseSecondLine false, so order lines come back with empty second lines),
// the cursor in column 1.
void ConfigureOrderLineGrid(TDataGrid& grid);

}  // namespace vc
