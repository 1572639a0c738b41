#include "core/services/message_box.h"

#include "core/base/strings.h"
#include "core/ui/window_system.h"

namespace vc {

void ShowMessageBox(const std::string& message, const std::string& /*helpText*/,
                    const std::string& caption) {
  ui::WindowSystem& ws = ui::CurrentWindowSystem();
  ws.ShowMessageText(LinesToHtml(message), caption.empty() ? ws.ApplicationTitle() : caption);
}

std::string PossibleErrorHeader() { return "<B>Möglicher Fehler:</B><BR>"; }

std::string LinesToHtml(const std::string& text) {
  std::string html = text;
  ReplaceNoCase(html, "\r\n", "<BR>");
  return html;
}

}  // namespace vc
