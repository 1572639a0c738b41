#pragma once
// TFCardChooser (form name "FCardChooser"): the modal window in which the
// user picks the contact to import from a file of several cards (an address
// book export). A list of the cards in file order, a search box that
// narrows the list as the user types (name, organisation, locality; see
// CardSearch), "Übernehmen" and "Abbrechen". Enter and a double click take
// the chosen card, Escape cancels; Up and Down in the search box move the
// choice in the list.
#include <cstddef>
#include <string>
#include <vector>

#include "core/ui/edit_box.h"
#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/list_box.h"
#include "core/ui/panel.h"
#include "core/vcard/vcard_card_list.h"
#include "core/vcard/vcard_card_search.h"

namespace vc {

class TFCardChooser : public ui::Form {
 public:
  TFCardChooser(Component* owner, std::vector<CardSummary> cards);

  // The common form preparation (placement, colour scheme).
  void FormCreate() override;
  void FormKeyDown(int& key, ui::ShiftState shift) override;

  // The file index of the card at the list's choice; -1 when there is none.
  int ChosenCard() const;
  // The list's text of a card: its name ("(ohne Namen)" when it has none),
  // a tab, and the address or organisation.
  static std::string ListText(const CardSummary& card);

  void EditSearchChange();
  void fcaChooseClick();
  void fcaCancelClick();

  // Components (owned by the form).
  ui::HtmlLabel* HTMLabelSearch;
  ui::EditBox* EditSearch;
  ui::ListBox* ListCards;
  ui::Panel* Panel1;
  ui::FlatButton* fcaCancel;
  ui::HtmlLabel* HTMLabelCount;
  ui::FlatButton* fcaChoose;

 private:
  // Fills the list with the cards the search finds, keeping the chosen card
  // when it is still among them (else the first one is chosen).
  void ShowMatches();
  void MoveChoice(int step);
  void ChoiceChanged();

  std::vector<CardSummary> cards_;
  CardSearch search_;
  std::vector<std::size_t> shown_;  // the file index of each list item
};

// Shows the chooser for the cards modally. The index in the file of the
// card the user took, or -1 when the user cancelled.
int ChooseCard(const std::vector<CardSummary>& cards);

}  // namespace vc
