#pragma once
// The module's window: imports one contact card as a new address into the
// host's address lines (Ident "Helper"), commits and closes. The card comes
// from the file dialog, from a drop, or from the host itself (line 45). From
// a file of several cards the user picks one in the chooser
// (card_chooser_form.h); the host's own import takes the first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/combo_box.h"
#include "core/ui/drop_target.h"
#include "core/ui/flat_button.h"
#include "core/ui/html_label.h"
#include "core/ui/image.h"
#include "core/ui/open_dialog.h"
#include "core/ui/page_control.h"
#include "core/vcard/vcard_reader.h"
#include "core/ui/panel.h"
#include "core/ways_in/card_books.h"
#include "module/forms/calc_basis_form.h"
#include "module/forms/function1_share_tab.h"
#include "module/forms/wave.h"

namespace vc {

// Settings keys of the window (section MODE of UserMode.INI).
inline constexpr const char* kTelTargetKey = "VCard.Plugin.TelNum.Fieldnumber";
inline constexpr const char* kFaxTargetKey = "VCard.Plugin.FaxNum.Fieldnumber";
inline constexpr const char* kEmailTargetKey = "VCard.Plugin.email.Fieldnumber";
inline constexpr const char* kCellTargetKey = "VCard.Plugin.cell.Fieldnumber";
inline constexpr const char* kInitialDirKey = "VCard.Plugin.InitialDir";

// Said when pasted text holds neither a card nor an address.
inline constexpr const char* kNoAddressInTextMessage = "Im Text wurde keine Adresse gefunden.";

// Posted by Drop to itself: the import of what was dropped or pasted.
constexpr unsigned kImportDroppedMessage = ui::WM_USER_ + 2;

class TFFunction1 : public TFCalcBasisClass, public ui::DropTarget {
 public:
  explicit TFFunction1(Component* owner);

  void FormCreate() override;
  void FormShow() override;
  bool FormCloseQuery() override;
  void FormDestroy() override;
  void FormKeyDown(int& key, ui::ShiftState shift) override;
  // kImportDroppedMessage: the import of what was dropped or pasted.
  bool HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  void StartModule() override;
  bool Commit() override;

  void fcaClick();
  void fca_abortClick();
  // Reads the card into AddressLines, then (Auto: sound and 50 ms) commits
  // and closes. Without Auto, a file of several cards first shows the
  // chooser; when the user cancels it, nothing changes and the window
  // waits. Errors of the reader leave AddressLines unchanged.
  void ImportVCard(const std::string& fileName, bool autoImport);
  // Imports one card of the books (read once, by a drop, a paste or the
  // dialog): at once when all of them hold one card together, else the one
  // the user picks in the chooser, which lists the cards of every book in
  // order. When the user cancels, nothing changes and the window waits.
  void ImportBooks(const std::vector<CardBook>& books);
  // Drop target: copy for a file list, virtual files holding a card, or
  // text holding one or an address element; no effect for anything else.
  std::uint32_t DragEffect(ui::DropData& data) override;
  // Reads what the data holds (see ReadCardBooks) and imports it after the
  // drop has returned, so that the program it came from does not wait while
  // the user chooses. Data without a card does nothing.
  void Drop(ui::DropData& data) override;
  // Ctrl+V and Shift+Insert: what a drop would take, from the clipboard.
  // Text that holds neither a card nor an address says so.
  void PasteFromClipboard();
  // Text that holds no card (UTF-8): the address found in it, checked and
  // edited by the user in "Adresse aus Text", into AddressLines, then
  // commits and closes. When the user cancels, nothing changes and the
  // window waits (module/forms/function1_address_text.cpp).
  void ImportAddressText(const std::string& utf8Text);

  std::vector<std::string> AddressLines;

  // Components, as the form's design gives them (owned by the form).
  ui::Panel* Panel1;
  ui::FlatButton* fca_abort;
  ui::FlatButton* fca;
  ui::PageControl* PageControl1;
  ui::TabSheet* TabSheet1;
  ui::Image* Image1;
  ui::HtmlLabel* HTMLabel1;
  ui::TabSheet* TabSheet2;
  ui::HtmlLabel* HTMLabel2;
  ui::ComboBox* dctel;
  ui::HtmlLabel* HTMLabel6;
  ui::ComboBox* dccell;
  ui::HtmlLabel* HTMLabel4;
  ui::ComboBox* dcfax;
  ui::HtmlLabel* HTMLabel5;
  ui::ComboBox* dcemail;
  ui::OpenDialog* OpenDialog1;
  TWave* Wave1;
  // The tab "Weitergeben", made at the start when the record holds an
  // address (function1_share_tab.h); nullptr otherwise.
  std::unique_ptr<ShareTab> Share;

 private:
  // The target test that every way of importing makes first.
  bool TargetsChosen();
  void StartImport(const std::string& fileName, bool autoImport);
  ContactTargets Targets() const;
  // What was dropped or pasted, waiting for kImportDroppedMessage.
  std::vector<CardBook> droppedBooks_;
  std::string droppedText_;  // or the text, when it held no card
  ui::ComboBox* AddTargetRow(ui::HtmlLabel*& label, const char* labelName, const char* text,
                             int labelLeft, const char* listName, int top);
};

}  // namespace vc
