#include "core/services/message_box.h"

#include "core/base/strings.h"
#include "core/services/message_box_form.h"

namespace vc {

namespace {

int ShowBox(bool question, const std::string& message, const std::string& helpText,
            const std::string& caption) {
  // The box is freed on every path, also when showing it fails.
  ui::Owned<TFSB_BOX> box = CreateMessageBoxForm();
  return box->Execute(question, message, helpText, caption);
}

}  // namespace

void ShowMessageBox(const std::string& message, const std::string& helpText,
                    const std::string& caption) {
  ShowBox(false, message, helpText, caption);
}

bool ShowQuestionBox(const std::string& message, const std::string& helpText,
                     const std::string& caption) {
  return ShowBox(true, message, helpText, caption) == ui::mrOk;
}

std::string PossibleErrorHeader() { return "<B>Möglicher Fehler:</B><BR>"; }

std::string EscapeHtml(const std::string& text) {
  std::string html;
  html.reserve(text.size());
  for (char c : text) {
    if (c == '&') html += "&amp;";
    else if (c == '<') html += "&lt;";
    else if (c == '>') html += "&gt;";
    else html += c;
  }
  return html;
}

std::string LinesToHtml(const std::string& text) {
  std::string html = text;
  ReplaceNoCase(html, "\r\n", "<BR>");
  return html;
}

}  // namespace vc
