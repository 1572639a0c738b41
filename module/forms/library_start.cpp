#include "module/forms/library_start.h"

#include "core/links/shell_open.h"
#include "core/theme/color_wrapper.h"
#include "core/ui/sb_html_label.h"

namespace vc {

namespace {

bool OpenLabelLink(const std::string& path) {
  // Holding the right Ctrl key lets the user choose the program.
  return ShellOpen("open", path, true) == kShellOpened;
}

}  // namespace

void StartLibraryServices() {
  RegisterColorWrapper();
  SetLabelLinkOpener(&OpenLabelLink);
}

}  // namespace vc
