/*
 * Builds the "Weitergeben" tab only when the host's record holds an address. It hooks each target
 * list's OnChange so that Refresh rebuilds card_ from the stored record and the current targets.
 * Refresh also runs at construction and before saving or copying. The preview, its click, the
 * drag-out and the clipboard offer all read the last card_.
 */
#include "module/forms/function1_share_tab.h"

#include "core/base/strings.h"
#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/services/message_box.h"
#include "core/services/user_settings.h"
#include "core/vcard/vcard_writer.h"
#include "module/forms/qr_view_form.h"

namespace vc {

namespace {

// The folder a card was last saved to (section MODE of UserMode.INI).
constexpr const char* kShareDirKey = "VCard.Plugin.ShareDir";

TFont Tahoma() { return TFont{"Tahoma", -11, clBlack, {}}; }

}  // namespace

std::unique_ptr<ShareTab> ShareTab::AddWhenAddress(ui::Form& form, ui::PageControl& pages,
                                                   std::vector<std::string> record,
                                                   TargetsOf targets,
                                                   const std::vector<ui::ComboBox*>& targetLists) {
  // targets() is called now, so the test uses the choices as they are at start; null leaves Share
  // empty, and Ctrl+C is then ignored.
  if (!RecordHoldsAddress(record, targets())) return nullptr;
  std::unique_ptr<ShareTab> tab(new ShareTab(form, pages, std::move(record), std::move(targets)));
  ShareTab* self = tab.get();
  for (ui::ComboBox* list : targetLists) {
    // Any handler the list already had is kept and runs before the refresh.
    auto before = list->OnChange;
    list->OnChange = [before, self](ui::ComboBox& changed) {
      if (before) before(changed);
      self->Refresh();
    };
  }
  return tab;
}

ShareTab::ShareTab(ui::Form& form, ui::PageControl& pages, std::vector<std::string> record,
                   TargetsOf targets)
    : form_(form), record_(std::move(record)), targets_(std::move(targets)) {
  // The tab and its controls are created with the form as owner.
  TabSheet3 = new ui::TabSheet(&form, "TabSheet3", pages);
  TabSheet3->SetCaption("Weitergeben");

  // A preview on the tab; a click or Enter shows the code at a size a
  // phone reads (the tab holds about 95 pixels, a card's code needs 150).
  QrCode1 = new ui::QrPictureBox(&form, "QrCode1");
  QrCode1->SetParent(TabSheet3);
  QrCode1->SetBounds(4, 4, 64, 64);
  QrCode1->OnClick = [this](ui::Control&) { ShowLarger(); };
  QrCode1->OnDragOut = [this](ui::QrPictureBox&) { DragOut(); };

  HTMLabelShare = new ui::HtmlLabel(&form, "HTMLabelShare");
  HTMLabelShare->SetParent(TabSheet3);
  HTMLabelShare->SetBounds(74, 4, 117, 62);
  HTMLabelShare->SetFont(Tahoma());

  fcaSave = new ui::FlatButton(&form, "fcaSave");
  fcaSave->SetParent(TabSheet3);
  fcaSave->SetBounds(4, 70, 187, 25);
  fcaSave->SetCaption("Als Vcard &speichern…");
  fcaSave->SetFont(Tahoma());
  fcaSave->OnClick = [this](ui::Control&) { SaveClick(); };

  SaveDialog1 = new ui::SaveDialog(&form, "SaveDialog1");
  SaveDialog1->Filter = "Vcard|*.vcf";
  SaveDialog1->DefaultExt = "vcf";
  SaveDialog1->Title = "Als Vcard speichern";

  Refresh();
  // The row of tabs follows its page control, which learns of a page added
  // after its window was made only so.
  pages.Changed();
}

void ShareTab::Refresh() {
  // card_.code is empty when the card is too long for a QR code. The picture is then hidden, and
  // the label moves left and widens from 117 to 187 pixels.
  card_ = MakeCardOut(record_, targets_());
  QrCode1->SetCode(card_.code);
  QrCode1->SetVisible(card_.code.has_value());
  HTMLabelShare->SetHTMLText(card_.code
                                 ? std::string("Ein Klick zeigt den<BR>Code größer.<BR>"
                                               "Strg+C kopiert<BR>die Vcard.")
                                 : std::string(kCardTooLongForQrMessage));
  // Without the picture the message takes its place.
  HTMLabelShare->SetBounds(card_.code ? 74 : 4, 4, card_.code ? 117 : 187, 62);
}

bool ShareTab::InFront() const { return TabSheet3->Pages().ActivePage() == TabSheet3; }

ui::FileOffer ShareTab::Offer() const {
  ui::FileOffer offer;
  // The file name is converted from the ANSI code page, the contents are the card bytes unchanged,
  // and the text form is the card converted from UTF-8 to UTF-16.
  offer.fileName = CurrentPlatform().AnsiToWide(card_.fileName);
  offer.contents = card_.card;
  offer.mimeType = "text/vcard";
  offer.text = Utf8ToUtf16(card_.card);
  return offer;
}

void ShareTab::SaveClick() {
  // Refreshes first, so the saved file matches the current targets.
  Refresh();
  std::string folder;
  ReadUserSetting(kShareDirKey, folder);
  SaveDialog1->InitialDir = folder;
  SaveDialog1->FileName = card_.fileName;
  if (!SaveDialog1->Execute()) return;
  const std::string path = SaveDialog1->FileName;
  if (!CurrentPlatform().WriteFileReplacing(path, card_.card)) {
    ShowMessageBox("Die Vcard konnte nicht gespeichert werden:<BR>" + EscapeHtml(path), "", "");
    return;
  }
  // The folder is remembered only after a successful write.
  WriteUserSetting(kShareDirKey, ExtractFilePath(path));
}

bool ShareTab::Copy() {
  Refresh();
  ui::DataGiver* giver = ui::ActiveDataGiver();
  // Returns false when no data giver is active.
  return giver && giver->CopyToClipboard(form_, Offer());
}

bool ShareTab::DragOut() {
  ui::DataGiver* giver = ui::ActiveDataGiver();
  // No refresh here: card_ is already current through the OnChange hooks.
  return giver && giver->DragOut(*QrCode1, Offer());
}

void ShareTab::ShowLarger() {
  // Without a code, a click does nothing.
  if (card_.code) ShowQrView(*card_.code);
}

}  // namespace vc
