#pragma once
// Which in-place editor a cell gets: lines of kind '-', 't' and 'a' edit
// every cell as plain text; other lines by the column's Format (numbers,
// look-ups, pick lists; any other format as plain text).
#include "core/grid/grid_types.h"
#include "core/grid/inplace_editors.h"

namespace vc {

TInplaceEditorKind ChooseEditor(char lineKind, TColumnFormat format);

}  // namespace vc
