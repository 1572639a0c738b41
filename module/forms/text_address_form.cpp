#include "module/forms/text_address_form.h"

#include <algorithm>

#include "core/base/virtual_keys.h"
#include "core/services/form_preparation.h"
#include "core/ui/input_policy.h"
#include "core/vcard/vcard_address_record.h"
#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_charset.h"
#include "core/vcard/vcard_transliteration.h"

namespace vc {

namespace {

// Design sizes: the longest label, "Weitere Vornamen:", is about 95 pixels
// in Windows' Tahoma and about 105 in Wine's wider one.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 352;
constexpr int kPanelHeight = 38;
constexpr int kLabelLeft = 8;
constexpr int kLabelWidth = 112;
constexpr int kEditLeft = 124;
constexpr int kEditWidth = 200;
constexpr int kRowTop = 8;
constexpr int kRowHeight = 25;
constexpr int kTextLeft = 336;
constexpr int kTextTop = 26;
constexpr int kTextBottom = kClientHeight - kPanelHeight - 8;

TFont Tahoma() { return TFont{"Tahoma", -11, clBlack, {}}; }

struct FieldDesign {
  const char* caption;  // '&' before the letter Alt goes by
  const char* labelName;
  const char* editName;
  std::string TextAddress::*field;
};

const FieldDesign kFields[] = {
    {"&Anrede/Titel:", "LabelPrefix", "EditPrefix", &TextAddress::prefix},
    {"&Vorname:", "LabelGiven", "EditGiven", &TextAddress::given},
    {"&Weitere Vornamen:", "LabelAdditional", "EditAdditional", &TextAddress::additional},
    {"&Name:", "LabelFamily", "EditFamily", &TextAddress::family},
    {"&Firma:", "LabelOrganisation", "EditOrganisation", &TextAddress::organisation},
    {"&Straße:", "LabelStreet", "EditStreet", &TextAddress::street},
    {"&PLZ:", "LabelPostalCode", "EditPostalCode", &TextAddress::postalCode},
    {"&Ort:", "LabelLocality", "EditLocality", &TextAddress::locality},
    {"Te&lefon:", "LabelTelephone", "EditTelephone", &TextAddress::telephone},
    {"&Mobil:", "LabelMobile", "EditMobile", &TextAddress::mobile},
    {"Fa&x:", "LabelFax", "EditFax", &TextAddress::fax},
    {"&E-Mail:", "LabelEmail", "EditEmail", &TextAddress::email},
};
const char kTextCaption[] = "&Text:";

// A caption's text for a label: the shortcut's letter underlined.
std::string LabelHtml(const std::string& caption) {
  const std::size_t amp = caption.find('&');
  if (amp == std::string::npos || amp + 1 >= caption.size()) return caption;
  return caption.substr(0, amp) + "<U>" + caption[amp + 1] + "</U>" + caption.substr(amp + 2);
}

char UpperAsciiLetter(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// One field is one address line.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  if (text.size() > kMaxAddressLineLength) text.resize(kMaxAddressLineLength);
  return text;
}

// The length of the UTF-8 sequence a lead byte starts; 1 for a stray byte.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (i + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

ShownText ShowTextWithSpans(std::string_view utf8Text, const std::vector<TextSpan>& spans) {
  utf8Text = utf8Text.substr(0, kMaxAddressTextBytes);
  ShownText shown;
  // Characters outside the code page are written as the fields write them.
  CyrillicTableChoice choice;
  choice.Add(Utf8ToUtf16(std::string(utf8Text)));
  const CyrillicTable table = choice.Table();
  // The character each byte offset falls on, for the spans' ends.
  std::vector<int> characterAt(utf8Text.size() + 1, 0);
  std::size_t i = 0;
  while (i < utf8Text.size()) {
    const int here = int(shown.text.size());
    std::size_t length = 1;
    if (utf8Text[i] == '\r') {
      length = i + 1 < utf8Text.size() && utf8Text[i + 1] == '\n' ? 2 : 1;
      shown.text += '\n';
    } else if (static_cast<unsigned char>(utf8Text[i]) < 0x80) {
      shown.text += utf8Text[i];
    } else {
      length = SequenceLength(utf8Text, i);
      // A byte that starts no sequence is Windows-1252, as the recogniser
      // takes it.
      if (length == 1) {
        shown.text += Windows1252ToAnsi(utf8Text.substr(i, 1));
      } else {
        std::u16string character = Utf8ToUtf16(std::string(utf8Text.substr(i, length)));
        if (NeedsTransliteration(character)) character = TransliterateText(character, table);
        shown.text += CurrentPlatform().WideToAnsi(character);
      }
    }
    for (std::size_t k = 0; k < length; ++k) characterAt[i + k] = here;
    i += length;
  }
  characterAt[utf8Text.size()] = int(shown.text.size());
  for (const TextSpan& span : spans) {
    const std::size_t begin = std::min(span.offset, utf8Text.size());
    const std::size_t end = std::min(span.offset + std::min(span.length, utf8Text.size()), utf8Text.size());
    if (end <= begin) continue;
    // A span that ends inside a character takes the whole character.
    int last = characterAt[end];
    if (end < utf8Text.size() && characterAt[end - 1] == characterAt[end]) ++last;
    shown.marks.push_back(ui::TextMark{characterAt[begin], last - characterAt[begin]});
  }
  return shown;
}

TFTextAddress::TFTextAddress(Component* owner, const TextAddress& address, std::string_view utf8Text)
    : Form(owner, "TFTextAddress", "FTextAddress"), address_(address) {
  AddAncestor("TFTextAddress");
  SetCaption("Adresse aus Text");
  SetBorderStyle(ui::BorderStyle::Dialog);
  SetPosition(ui::Position::ScreenCenter);
  SetBounds(0, 0, kClientWidth, kClientHeight);
  SetKeyPreview(true);
  SetFont(Tahoma());

  int top = kRowTop;
  for (const FieldDesign& design : kFields) {
    auto* label = new ui::HtmlLabel(this, design.labelName);
    label->SetParent(this);
    label->SetBounds(kLabelLeft, top + 3, kLabelWidth, 16);
    label->SetFont(Tahoma());
    label->SetHTMLText(LabelHtml(design.caption));
    auto* edit = new ui::EditBox(this, design.editName);
    edit->SetParent(this);
    edit->SetBounds(kEditLeft, top, kEditWidth, 21);
    edit->SetFont(Tahoma());
    edit->MaxLength = int(kMaxAddressLineLength);
    edit->Label = label;
    edit->SetText(address.*design.field);
    rows_.push_back(FieldRow{label, edit, design.field, ui::CaptionShortcut(design.caption)});
    top += kRowHeight;
  }

  LabelText = new ui::HtmlLabel(this, "LabelText");
  LabelText->SetParent(this);
  LabelText->SetBounds(kTextLeft, kRowTop + 3, 120, 16);
  LabelText->SetFont(Tahoma());
  LabelText->SetHTMLText(LabelHtml(kTextCaption));

  TextSource = new ui::MarkedText(this, "TextSource");
  TextSource->SetParent(this);
  TextSource->SetBounds(kTextLeft, kTextTop, kClientWidth - kTextLeft - 8, kTextBottom - kTextTop);
  TextSource->SetFont(Tahoma());
  TextSource->Label = LabelText;
  ShownText shown = ShowTextWithSpans(utf8Text, address.taken);
  TextSource->SetText(shown.text, std::move(shown.marks));

  Panel1 = new ui::Panel(this, "Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(ui::Align::Bottom);
  Panel1->SetBevelOuter(ui::bvNone);
  Panel1->SetBounds(0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);

  fcaCancel = new ui::FlatButton(this, "fcaCancel");
  fcaCancel->SetParent(Panel1);
  fcaCancel->SetBounds(8, 5, 110, 25);
  fcaCancel->SetCaption("Abbrechen");
  fcaCancel->Glyph = "GLYPH_ABORT";
  fcaCancel->SetFont(Tahoma());
  fcaCancel->SetTabStop(true);
  fcaCancel->OnClick = [this](ui::Control&) { fcaCancelClick(); };

  LabelTruncated = new ui::HtmlLabel(this, "LabelTruncated");
  LabelTruncated->SetParent(Panel1);
  LabelTruncated->SetBounds(126, 11, kClientWidth - 151 - 126 - 8, 16);
  LabelTruncated->SetFont(TFont{"Tahoma", -11, clGrayText, {}});
  LabelTruncated->SetHTMLText("Nur die ersten 64 KB des Textes wurden gelesen.");
  LabelTruncated->SetVisible(address.truncated);

  fcaTake = new ui::FlatButton(this, "fcaTake");
  fcaTake->SetParent(Panel1);
  fcaTake->SetBounds(kClientWidth - 151, 5, 143, 25);
  fcaTake->SetCaption("&Übernehmen");
  fcaTake->Glyph = "GLYPH_IMPORT";
  fcaTake->Margin = 30;
  fcaTake->Spacing = 9;
  fcaTake->SetFont(Tahoma());
  fcaTake->SetTabStop(true);
  fcaTake->OnClick = [this](ui::Control&) { fcaTakeClick(); };

  SetActiveControl(rows_.front().edit);
}

void TFTextAddress::FormCreate() { PrepareForm(*this, true); }

TextAddress TFTextAddress::EditedAddress() const {
  TextAddress address = address_;
  for (const FieldRow& row : rows_) address.*row.field = OneLine(row.edit->Text());
  return address;
}

void TFTextAddress::fcaTakeClick() { SetModalResult(ui::mrOk); }

void TFTextAddress::fcaCancelClick() { SetModalResult(ui::mrCancel); }

void TFTextAddress::FormKeyDown(int& key, ui::ShiftState shift) {
  if (shift.alt && !shift.ctrl) {
    if (UpperAsciiLetter(kTextCaption[1]) == key) {
      SetActiveControl(TextSource);
      key = 0;
      return;
    }
    for (const FieldRow& row : rows_) {
      if (UpperAsciiLetter(row.shortcut) != key) continue;
      SetActiveControl(row.edit);
      key = 0;
      return;
    }
    return;
  }
  if (shift.Any()) return;
  if (key == ui::VK_ESCAPE_) {
    fcaCancelClick();
    key = 0;
  } else if (key == ui::VK_RETURN_) {
    // A focused button takes Enter itself.
    if (dynamic_cast<ui::FlatButton*>(ActiveControl())) return;
    fcaTakeClick();
    key = 0;
  }
}

bool EditTextAddress(TextAddress& address, std::string_view utf8Text) {
  ui::Owned<TFTextAddress> window = ui::Form::Create<TFTextAddress>(nullptr, address, utf8Text);
  if (window->ShowModal() != ui::mrOk) return false;
  address = window->EditedAddress();
  return true;
}

}  // namespace vc
