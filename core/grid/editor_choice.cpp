#include "core/grid/editor_choice.h"

#include "core/grid/line_kind.h"

namespace vc {

TInplaceEditorKind ChooseEditor(char lineKind, TColumnFormat format) {
  if (UsesPlainTextEditor(lineKind)) return TInplaceEditorKind::ChoiceEdit;
  switch (format) {
    case TColumnFormat::cfNumber: return TInplaceEditorKind::FloatEdit;
    case TColumnFormat::cfdblocate: return TInplaceEditorKind::GridEdit;
    case TColumnFormat::cfcombo: return TInplaceEditorKind::ComboEdit;
    default: return TInplaceEditorKind::ChoiceEdit;
  }
}

}  // namespace vc
