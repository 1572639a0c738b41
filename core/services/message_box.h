#pragma once
// The framework's messages to the user. Texts are HTML-lite markup: a bold
// heading that ends in a colon, "<BR>", then the error's own text.
#include <string>

namespace vc {

// Shows the message with one button and returns when it was closed. An
// empty caption shows the application's title.
void ShowMessageBox(const std::string& message, const std::string& helpText,
                    const std::string& caption);
// "<B>Möglicher Fehler:</B><BR>", put before the text of an error.
std::string PossibleErrorHeader();
// Every CR LF becomes "<BR>": the label joins lines without a separator.
std::string LinesToHtml(const std::string& text);

}  // namespace vc
