#pragma once
// The framework's messages and questions to the user, shown in its own
// modal box (TFSB_BOX, message_box_form.h). Texts are HTML-lite markup: an
// error message starts with a bold heading that ends in a colon, "<BR>",
// then the error's own text.
//
// An error while the box is created or shown (no window system, a failing
// show) passes on to the caller after the box was freed.
#include <string>

namespace vc {

// Shows the message with "Schließen" and returns when the box was closed.
// An empty caption shows the application's title; a non-empty help text
// adds a "Hilfe" button that unfolds it.
void ShowMessageBox(const std::string& message, const std::string& helpText,
                    const std::string& caption);
// The same with "Ja" and "Nein": true only when the box closed with "Ja"
// (Escape, "Nein", the close box and an opened link give false).
bool ShowQuestionBox(const std::string& message, const std::string& helpText,
                     const std::string& caption);
// "<B>Möglicher Fehler:</B><BR>", put before the text of an error.
std::string PossibleErrorHeader();
// A text from outside (a link, a path, a setting, an error's text) as
// HTML-lite that shows it as it stands: "&", "<" and ">" become "&amp;",
// "&lt;" and "&gt;", so that it never becomes markup, let alone a link.
std::string EscapeHtml(const std::string& text);
// Every CR LF becomes "<BR>": the
// label joins lines without a separator, so an unconverted break vanishes.
std::string LinesToHtml(const std::string& text);

}  // namespace vc
