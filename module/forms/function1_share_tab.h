#pragma once
// The tab "Weitergeben" of the window "Vcard": the host's address record
// given out as a card. A phone reads its QR code from the screen; the user
// saves the card, copies it (Ctrl+C on the tab) or drags the picture out
// onto a mail, the desktop or another program. Giving an address out
// commits nothing and changes nothing of the record or the map.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/combo_box.h"
#include "core/ui/data_giver.h"
#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/page_control.h"
#include "core/ui/qr_picture_box.h"
#include "core/vcard/card_out.h"

namespace vc {

class ShareTab {
 public:
  using TargetsOf = std::function<ContactTargets()>;

  // Adds the tab as the last page when the record (the address lines as the
  // host handed them) holds an address for the targets `targets` gives now
  // (RecordHoldsAddress); nullptr, and no tab, otherwise. The components
  // belong to the form. The card follows the target lists: each of
  // `targetLists` makes it anew when its choice changes.
  static std::unique_ptr<ShareTab> AddWhenAddress(ui::Form& form, ui::PageControl& pages,
                                                  std::vector<std::string> record,
                                                  TargetsOf targets,
                                                  const std::vector<ui::ComboBox*>& targetLists);

  // The card, its file name and its code for the targets as they are now.
  const CardOut& Card() const { return card_; }
  // The tab is the page in front.
  bool InFront() const;

  // "Als Vcard speichern…": the save dialog proposes the card's file name
  // in the folder last used for a card; the card is written only where the
  // user chose, through the safe replacing of a file. A file that cannot be
  // written is said in a message box.
  void SaveClick();
  // Ctrl+C on the tab: the card on the clipboard as a virtual file, as
  // "text/vcard" and as Unicode text. False when the clipboard did not
  // take it.
  bool Copy();
  // The picture dragged out: the same data as Copy.
  bool DragOut();
  // A click or Enter on the picture: the code in a window of its own, at
  // least kMinQrModulePixels a module.
  void ShowLarger();

  // Components (owned by the form).
  ui::TabSheet* TabSheet3;
  ui::QrPictureBox* QrCode1;
  ui::HtmlLabel* HTMLabelShare;
  ui::FlatButton* fcaSave;
  ui::SaveDialog* SaveDialog1;

 private:
  ShareTab(ui::Form& form, ui::PageControl& pages, std::vector<std::string> record,
           TargetsOf targets);
  // Makes the card anew for the present targets and shows its code (or why
  // there is none).
  void Refresh();
  ui::FileOffer Offer() const;

  ui::Form& form_;  // not owned
  std::vector<std::string> record_;
  TargetsOf targets_;
  CardOut card_;
};

}  // namespace vc
