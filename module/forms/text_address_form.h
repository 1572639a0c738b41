#pragma once
// TFTextAddress (form name "FTextAddress", caption "Adresse aus Text"): the
// modal window in which the user checks the address the recogniser found
// in a pasted or dropped text before it is taken. An edit box per field,
// prefilled; beside them the text as it came, read-only, with the pieces
// that went into fields marked; a notice when only the start of a long
// text was read. "Übernehmen" (Enter, Alt+Ü) takes the fields as edited,
// "Abbrechen" (Escape) takes nothing. Alt and the underlined letter of a
// label go to its box.
#include <cstddef>
#include <string>
#include <vector>

#include "core/text_address/text_address.h"
#include "core/ui/edit_box.h"
#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/marked_text.h"
#include "core/ui/panel.h"

namespace vc {

// The text as the window shows it (ANSI, every line end a single "\n") and
// the taken spans (bytes of the UTF-8 text) as marks in its characters.
// A span outside the text is cut to it.
struct ShownText {
  std::string text;
  std::vector<ui::TextMark> marks;
};
ShownText ShowTextWithSpans(std::string_view utf8Text, const std::vector<TextSpan>& spans);

class TFTextAddress : public ui::Form {
 public:
  // utf8Text: the text the address was recognised in (only the first
  // kMaxAddressTextBytes are shown).
  TFTextAddress(Component* owner, const TextAddress& address, std::string_view utf8Text);

  // The common form preparation (placement, colour scheme).
  void FormCreate() override;
  void FormKeyDown(int& key, ui::ShiftState shift) override;

  // The address with the fields as the boxes hold them now: a line end
  // typed or pasted into a box becomes a blank (one field is one line), and
  // each field is cut at kMaxAddressLineLength.
  TextAddress EditedAddress() const;

  void fcaTakeClick();
  void fcaCancelClick();

  // One row per field, in the order of the window (top to bottom).
  struct FieldRow {
    ui::HtmlLabel* label;
    ui::EditBox* edit;
    std::string TextAddress::*field;
    char shortcut;  // the label's underlined letter
  };
  const std::vector<FieldRow>& Rows() const { return rows_; }

  // Components (owned by the form).
  ui::HtmlLabel* LabelText;
  ui::MarkedText* TextSource;
  ui::Panel* Panel1;
  ui::FlatButton* fcaCancel;
  ui::HtmlLabel* LabelTruncated;
  ui::FlatButton* fcaTake;

 private:
  TextAddress address_;
  std::vector<FieldRow> rows_;
};

// Shows the window modally for the address found in the text. True when
// the user took it; `address` then holds the fields as edited. False, and
// `address` unchanged, when the user cancelled.
bool EditTextAddress(TextAddress& address, std::string_view utf8Text);

}  // namespace vc
