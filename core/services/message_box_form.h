#pragma once
// TFSB_BOX (form name "FSB_BOX"): the framework's modal box for messages
// and yes/no questions in HTML-lite markup, with a help text that unfolds
// below the buttons. ShowMessageBox and ShowQuestionBox (message_box.h) are
// its callers; CreateMessageBoxForm makes one.
//
// For a window system: the box is shown with ShowModal like any form (its
// labels are TSBHTM, see sb_html_label.h). Forward WM_ACTIVATE to
// HandleMessage: when another window is activated the box brings itself
// back to the front until a link in it was opened (Closing).
#include <cstdint>
#include <string>

#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/image.h"
#include "core/ui/panel.h"
#include "core/ui/sb_html_label.h"

namespace vc {

constexpr unsigned WM_ACTIVATE_ = 0x0006;
constexpr std::uintptr_t WA_INACTIVE_ = 0;

class TFSB_BOX : public ui::Form {
 public:
  explicit TFSB_BOX(Component* owner);

  void FormCreate() override;
  void FormShow() override;
  void FormKeyDown(int& key, ui::ShiftState shift) override;
  // WM_ACTIVATE with WA_INACTIVE: OtherWindowActivated. Returns false, so
  // the window system's own handling goes on.
  bool HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

  // Shows the message (HTML-lite; CR LF become "<BR>") as a question with
  // "Ja"/"Nein" or as a message with "Schließen", modally, and returns the
  // modal result. An empty caption gives the application's title; a help
  // text adds the "Hilfe" button.
  int Execute(bool question, const std::string& message, const std::string& helpText,
              const std::string& caption);

  // Another window became active: the box comes back to the front while
  // no link was opened. True when it did.
  bool OtherWindowActivated();
  // Both "Hilfe" buttons: unfolds the help text once.
  void FBhelpClick(ui::Control& button);
  // A link of a label was opened: the box lets the opened program come to
  // the front and closes with cancel.
  void LinkOpened();
  bool IsQuestion() const { return Pquestion->Visible(); }

  // The text behind the "Hilfe" buttons; empty means no help.
  std::string HelpText;
  // Set once a link in the text was opened.
  bool Closing = false;

  // Components (owned by the form).
  ui::FlatPanel* Pquestion;
  ui::Image* Image2;
  ui::Panel* PquestionButtons;
  ui::FlatButton* FBhelpQ;
  ui::FlatButton* FB_OK;
  ui::FlatButton* FB_BREAK1;
  ui::FlatPanel* Pmsg;
  ui::Image* Image1;
  ui::Panel* PmsgButtons;
  ui::FlatButton* FBhelpS;
  ui::FlatButton* FB_BREAK2;
  ui::FlatPanel* FP_help;
  // Created by FormCreate.
  TSBHTM* MessageLabel = nullptr;
  TSBHTM* HelpLabel = nullptr;

 private:
  void MoveFocus(bool backwards);
  ui::FlatButton* AddButton(ui::Control* parent, const char* name, const char* caption, int left,
                            int width, const char* glyph);
};

// A new box owned by the application (no owner), coloured white and placed
// by FitFormToMonitor (Force off). The caller frees it.
ui::Owned<TFSB_BOX> CreateMessageBoxForm();

}  // namespace vc
