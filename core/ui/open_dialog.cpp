#include "core/ui/open_dialog.h"

#include "core/ui/window_system.h"

namespace vc::ui {

bool OpenDialog::Execute() { return CurrentWindowSystem().ExecuteOpenDialog(*this); }

}  // namespace vc::ui
