#include "tests/win32/probe_form.h"

namespace vc::test {

ProbeForm::ProbeForm(ui::Component* owner, const std::string& caption)
    : ui::Form(owner, "TProbeForm", "ProbeForm") {
  SetCaption(caption);
  SetBorderStyle(ui::BorderStyle::Dialog);
  SetPosition(ui::Position::ScreenCenter);
  SetBounds(0, 0, 240, 180);
  SetKeyPreview(true);

  Buttons = new ui::Panel(this, "Buttons");
  Buttons->SetParent(this);
  Buttons->SetAlign(ui::Align::Bottom);
  Buttons->SetBounds(0, 140, 240, 40);
  Accept = new ui::FlatButton(this, "Accept");
  Accept->SetParent(Buttons);
  Accept->SetBounds(8, 7, 110, 26);
  Accept->SetCaption("&Übernehmen");
  Accept->Glyph = "GLYPH_IMPORT";
  Accept->OnClick = [this](ui::Control&) { SetModalResult(ui::mrOk); };
  Back = new ui::FlatButton(this, "Back");
  Back->SetParent(Buttons);
  Back->SetBounds(124, 7, 100, 26);
  Back->SetCaption("Zurück");
  Back->OnClick = [this](ui::Control&) { ++backClicks; };

  Pages = new ui::PageControl(this, "Pages");
  Pages->SetParent(this);
  Pages->SetAlign(ui::Align::Client);
  Pages->SetBounds(0, 0, 240, 140);
  First = new ui::TabSheet(this, "First", *Pages);
  First->SetCaption("Erste Seite");
  Label = new RecordingLabel(this, "Label");
  Label->SetParent(First);
  Label->SetBounds(40, 8, 180, 60);
  Label->SetHTMLText("<B>Größe:</B><BR>Diese Zeile ist lang genug, um umbrochen zu werden.");
  Picture = new ui::Image(this, "Picture");
  Picture->SetParent(First);
  Picture->SetBounds(8, 8, 24, 24);
  Picture->Picture = "PICTURE_CARD";
  Second = new ui::TabSheet(this, "Second", *Pages);
  Second->SetCaption("Zweite Seite");
  Targets = new ui::ComboBox(this, "Targets");
  Targets->SetParent(Second);
  Targets->SetBounds(8, 8, 120, 21);
  Targets->Items = {"Links 1", "Links 2", "Rechts ä"};
  Targets->OnChange = [this](ui::ComboBox& list) { picks.push_back(list.ItemIndex()); };
}

void ProbeForm::FormShow() {
  if (OnShowing) OnShowing(*this);
}

void ProbeForm::FormKeyDown(int& key, ui::ShiftState) {
  keys.push_back(key);
  if (key == ui::VK_ESCAPE_) Close();
}

bool ProbeForm::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message >= ui::WM_USER_) {
    messages.push_back(message);
    if (message == kEndProbeMessage) SetModalResult(ui::mrOk);
    return true;
  }
  return ui::Form::HandleMessage(message, wParam, lParam);
}

bool ProbeForm::FormCloseQuery() {
  ++closeQueries;
  return true;
}

}  // namespace vc::test
