#include "module/forms/card_chooser_form.h"

#include "core/services/form_preparation.h"

namespace vc {

namespace {

constexpr int kClientWidth = 420;
constexpr int kClientHeight = 300;
constexpr int kPanelHeight = 38;
constexpr int kNameColumnWidth = 170;

TFont Tahoma() { return TFont{"Tahoma", -11, clBlack, {}}; }

std::string CountText(std::size_t shown, std::size_t total) {
  if (shown == total) return std::to_string(total) + " Kontakte";
  return std::to_string(shown) + " von " + std::to_string(total) + " Kontakten";
}

}  // namespace

TFCardChooser::TFCardChooser(Component* owner, std::vector<CardSummary> cards)
    : Form(owner, "TFCardChooser", "FCardChooser"), cards_(std::move(cards)), search_(cards_) {
  AddAncestor("TFCardChooser");
  SetCaption("Kontakt auswählen");
  SetBorderStyle(ui::BorderStyle::Dialog);
  SetPosition(ui::Position::ScreenCenter);
  SetBounds(0, 0, kClientWidth, kClientHeight);
  SetKeyPreview(true);
  SetFont(Tahoma());

  HTMLabelSearch = new ui::HtmlLabel(this, "HTMLabelSearch");
  HTMLabelSearch->SetParent(this);
  HTMLabelSearch->SetBounds(8, 11, 48, 16);
  HTMLabelSearch->SetFont(Tahoma());
  HTMLabelSearch->SetHTMLText("Suchen:");

  EditSearch = new ui::EditBox(this, "EditSearch");
  EditSearch->SetParent(this);
  EditSearch->SetBounds(60, 8, kClientWidth - 68, 21);
  EditSearch->SetFont(Tahoma());
  EditSearch->OnChange = [this](ui::EditBox&) { EditSearchChange(); };

  ListCards = new ui::ListBox(this, "ListCards");
  ListCards->SetParent(this);
  ListCards->SetBounds(8, 36, kClientWidth - 16, kClientHeight - kPanelHeight - 44);
  ListCards->SetFont(Tahoma());
  ListCards->ColumnWidths = {kNameColumnWidth};
  ListCards->OnChange = [this](ui::ListBox&) { ChoiceChanged(); };
  ListCards->OnDblClick = [this](ui::ListBox&) { fcaChooseClick(); };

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

  HTMLabelCount = new ui::HtmlLabel(this, "HTMLabelCount");
  HTMLabelCount->SetParent(Panel1);
  HTMLabelCount->SetBounds(126, 11, 135, 16);
  HTMLabelCount->SetFont(TFont{"Tahoma", -11, clGrayText, {}});
  // The count says what the list holds: a screen reader names the list
  // with it.
  ListCards->Label = HTMLabelCount;
  HTMLabelCount->AnnounceChanges = true;

  fcaChoose = new ui::FlatButton(this, "fcaChoose");
  fcaChoose->SetParent(Panel1);
  fcaChoose->SetBounds(kClientWidth - 151, 5, 143, 25);
  fcaChoose->SetCaption("&Übernehmen");
  fcaChoose->Glyph = "GLYPH_IMPORT";
  fcaChoose->Margin = 30;
  fcaChoose->Spacing = 9;
  fcaChoose->SetFont(Tahoma());
  fcaChoose->SetTabStop(true);
  fcaChoose->OnClick = [this](ui::Control&) { fcaChooseClick(); };

  ShowMatches();
  SetActiveControl(EditSearch);
}

void TFCardChooser::FormCreate() { PrepareForm(*this, true); }

std::string TFCardChooser::ListText(const CardSummary& card) {
  return (card.name.empty() ? std::string("(ohne Namen)") : card.name) + "\t" + card.detail;
}

int TFCardChooser::ChosenCard() const {
  const int index = ListCards->ItemIndex();
  if (index < 0 || std::size_t(index) >= shown_.size()) return -1;
  return int(shown_[std::size_t(index)]);
}

void TFCardChooser::ShowMatches() {
  const int chosen = ChosenCard();
  shown_ = search_.Matches(EditSearch->Text());
  std::vector<std::string> items;
  items.reserve(shown_.size());
  int keep = shown_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    items.push_back(ListText(cards_[shown_[i]]));
    if (int(shown_[i]) == chosen) keep = int(i);
  }
  ListCards->SetItemIndex(-1);
  ListCards->SetItems(std::move(items));
  ListCards->SetItemIndex(keep);
  HTMLabelCount->SetHTMLText(CountText(shown_.size(), cards_.size()));
  ChoiceChanged();
}

void TFCardChooser::ChoiceChanged() { fcaChoose->SetEnabled(ChosenCard() >= 0); }

void TFCardChooser::MoveChoice(int step) {
  const int count = int(ListCards->Items().size());
  if (count == 0) return;
  int index = ListCards->ItemIndex() + step;
  if (index < 0) index = 0;
  if (index >= count) index = count - 1;
  ListCards->UserSelect(index);
}

void TFCardChooser::EditSearchChange() { ShowMatches(); }

void TFCardChooser::fcaChooseClick() {
  if (ChosenCard() >= 0) SetModalResult(ui::mrOk);
}

void TFCardChooser::fcaCancelClick() { SetModalResult(ui::mrCancel); }

void TFCardChooser::FormKeyDown(int& key, ui::ShiftState shift) {
  if (shift.Any()) return;
  const bool inSearchOrList = ActiveControl() == EditSearch || ActiveControl() == ListCards;
  switch (key) {
    case ui::VK_ESCAPE_:
      fcaCancelClick();
      key = 0;
      return;
    case ui::VK_RETURN_:
      // A focused button takes Enter itself.
      if (!inSearchOrList) return;
      fcaChooseClick();
      key = 0;
      return;
    case ui::VK_UP_:
    case ui::VK_DOWN_:
      if (ActiveControl() != EditSearch) return;
      MoveChoice(key == ui::VK_UP_ ? -1 : 1);
      key = 0;
      return;
    default:
      return;
  }
}

int ChooseCard(const std::vector<CardSummary>& cards) {
  ui::Owned<TFCardChooser> chooser = ui::Form::Create<TFCardChooser>(nullptr, cards);
  return chooser->ShowModal() == ui::mrOk ? chooser->ChosenCard() : -1;
}

}  // namespace vc
