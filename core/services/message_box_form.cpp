#include "core/services/message_box_form.h"

#include <initializer_list>
#include <vector>

#include "core/services/form_preparation.h"
#include "core/services/message_box.h"
#include "core/services/monitor_fit.h"
#include "core/ui/tab_walk.h"
#include "core/ui/window_system.h"

namespace vc {

namespace {

constexpr int kDesignWidth = 406;
constexpr int kDesignHeight = 187;
constexpr int kButtonPanelHeight = 35;
constexpr int kHelpPanelHeight = 23;
// Below the text: a gap of 2 and the button row.
constexpr int kGapAboveButtons = 2;
constexpr int kHelpPanelExtra = 5;
// Between the frame and the text, in the box's white.
constexpr int kBorderWidth = 2;

TFont Tahoma8() { return TFont{"Tahoma", -11, clBlack, {}}; }

// 70 % of the primary monitor's height, rounded half to even as the GUI
// library rounds.
int MaxBoxHeight() {
  const std::vector<ui::MonitorInfo> monitors = ui::CurrentWindowSystem().Monitors();
  if (monitors.empty()) return 0;
  const long long tenths = 7LL * monitors.front().bounds.height;
  long long rounded = tenths / 10;
  const long long rest = tenths % 10;
  if (rest > 5 || (rest == 5 && rounded % 2 != 0)) ++rounded;
  return int(rounded);
}

ui::FlatPanel* ButtonPanel(ui::Form* form, const char* name) {
  auto* panel = new ui::FlatPanel(form, name);
  panel->SetParent(form);
  panel->SetAlign(ui::Align::Bottom);
  panel->SetBounds(0, kDesignHeight - kButtonPanelHeight, kDesignWidth, kButtonPanelHeight);
  panel->SetVisible(false);
  return panel;
}

ui::Panel* ButtonRow(ui::Form* form, ui::Panel* parent, const char* name, int width) {
  auto* row = new ui::Panel(form, name);
  row->SetParent(parent);
  row->SetAlign(ui::Align::Right);
  row->SetBevelOuter(ui::bvNone);
  row->SetBounds(kDesignWidth - width, 0, width, kButtonPanelHeight);
  return row;
}

ui::Image* Picture(ui::Form* form, ui::Panel* parent, const char* name, const char* picture) {
  auto* image = new ui::Image(form, name);
  image->SetParent(parent);
  image->SetBounds(8, 5, 24, 24);
  image->Picture = picture;
  return image;
}

}  // namespace

TFSB_BOX::TFSB_BOX(Component* owner) : Form(owner, "TFSB_BOX", "FSB_BOX") {
  AddAncestor("TFSB_BOX");
  SetBorderStyle(ui::BorderStyle::Dialog);
  SetColor(clWhite);
  SetFont(Tahoma8());
  SetFormStyleStayOnTop(true);
  SetKeyPreview(true);
  SetPosition(ui::Position::ScreenCenter);
  SetBounds(0, 0, kDesignWidth, kDesignHeight);
  SetBorderWidth(kBorderWidth);
  // A dialog box shows no icon in its caption.
  SetCaptionIcon(false);
  // A person who does nothing more answers the box.
  SetIdleEnd(ui::IdleEnd::Answer);

  Pquestion = ButtonPanel(this, "Pquestion");
  Image2 = Picture(this, Pquestion, "Image2", "PICTURE_QUESTION");
  PquestionButtons = ButtonRow(this, Pquestion, "PquestionButtons", 264);
  FBhelpQ = AddButton(PquestionButtons, "FBhelpQ", "Hilfe", 4, 94, "GLYPH_HELP");
  FB_OK = AddButton(PquestionButtons, "FB_OK", "Ja", 102, 77, "GLYPH_YES");
  FB_BREAK1 = AddButton(PquestionButtons, "FB_BREAK1", "Nein", 183, 77, "GLYPH_NO");

  Pmsg = ButtonPanel(this, "Pmsg");
  Image1 = Picture(this, Pmsg, "Image1", "PICTURE_INFO");
  PmsgButtons = ButtonRow(this, Pmsg, "PmsgButtons", 183);
  FBhelpS = AddButton(PmsgButtons, "FBhelpS", "Hilfe", 4, 94, "GLYPH_HELP");
  FB_BREAK2 = AddButton(PmsgButtons, "FB_BREAK2", "Schließen", 102, 77, "GLYPH_CLOSE");

  FP_help = new ui::FlatPanel(this, "FP_help");
  FP_help->SetParent(this);
  FP_help->SetBounds(0, kDesignHeight - kHelpPanelHeight, kDesignWidth, kHelpPanelHeight);
  FP_help->SetAlign(ui::Align::Bottom);
  // Aligned first of the bottom panels: the help unfolds below the buttons.
  FP_help->SendToBack();

  FB_OK->OnClick = [this](ui::Control&) { SetModalResult(ui::mrOk); };
  FB_BREAK1->OnClick = [this](ui::Control&) { SetModalResult(ui::mrCancel); };
  FB_BREAK2->OnClick = [this](ui::Control&) { SetModalResult(ui::mrCancel); };
  FBhelpQ->OnClick = [this](ui::Control& button) { FBhelpClick(button); };
  FBhelpS->OnClick = [this](ui::Control& button) { FBhelpClick(button); };
}

ui::FlatButton* TFSB_BOX::AddButton(ui::Control* parent, const char* name, const char* caption,
                                    int left, int width, const char* glyph) {
  auto* button = new ui::FlatButton(this, name);
  button->SetParent(parent);
  button->SetBounds(left, 5, width, 25);
  button->SetCaption(caption);
  button->SetFont(Tahoma8());
  button->Glyph = glyph;
  return button;
}

void TFSB_BOX::FormCreate() {
  PrepareForm(*this, true);
  Closing = false;

  auto makeLabel = [this](ui::Control* parent, const char* name) {
    auto* label = new TSBHTM(this, name);
    label->SetParent(parent);
    label->SetFont(Tahoma8());
    label->SetAutoSizeType(ui::AutoSizeType::Vertical);
    label->SetAutoSizing(true);
    label->SetBounds(0, 0, parent->Width(), 0);
    label->SetAlign(ui::Align::Top);
    label->OnLinkOpened = [this] { LinkOpened(); };
    return label;
  };
  MessageLabel = makeLabel(this, "MessageLabel");
  HelpLabel = makeLabel(FP_help, "HelpLabel");

  // The button strips keep the button face whatever a colour scheme gave
  // panels, their rows included, and the rows stay without bevel.
  for (ui::Panel* panel : std::initializer_list<ui::Panel*>{Pmsg, Pquestion, PmsgButtons, PquestionButtons})
    panel->SetColor(clBtnFace);
  for (ui::Panel* row : {PmsgButtons, PquestionButtons}) {
    row->SetBevelOuter(ui::bvNone);
    row->SetBevelInner(ui::bvNone);
  }
  SetMaxHeight(MaxBoxHeight());
}

void TFSB_BOX::FormShow() {
  SetColor(clWhite);
  // The text and the help lie on the white of the box.
  for (ui::Control* white : std::initializer_list<ui::Control*>{MessageLabel, HelpLabel, FP_help})
    white->SetColor(clWhite);
  MessageLabel->Paint();
  // The button panel is aligned to the bottom: below the text with a gap,
  // or, for a text taller than the box may grow, at the bottom over the
  // rest of the text.
  SetClientHeight(MessageLabel->Height() + kGapAboveButtons + kButtonPanelHeight);
  // The box was placed for its design height; centred again for the
  // height it has now, it lies whole on the monitor.
  SetPosition(ui::Position::ScreenCenter);
  FitFormToMonitor(*this, true);
  ForceForegroundWindow(*this);
}

int TFSB_BOX::Execute(bool question, const std::string& message, const std::string& helpText,
                      const std::string& caption) {
  ui::WindowSystem& ws = ui::CurrentWindowSystem();
  HelpText.clear();
  FP_help->SetVisible(false);
  const std::string html = LinesToHtml(message);
  MessageLabel->SetHTMLText(html);
  (question ? Pquestion : Pmsg)->SetVisible(true);
  SetCaption(caption.empty() ? ws.ApplicationTitle() : caption);
  (question ? FBhelpQ : FBhelpS)->SetVisible(!helpText.empty());
  HelpText = helpText;
  (question ? FB_OK : FB_BREAK2)->SetFocus();
  ws.MessageBoxShowing(question, html, Caption());
  return ShowModal();
}

void TFSB_BOX::FBhelpClick(ui::Control& button) {
  if (HelpText.empty()) return;
  HelpLabel->SetHTMLText(LinesToHtml(HelpText));
  HelpLabel->Paint();
  FP_help->SetHeight(HelpLabel->Height() + kHelpPanelExtra);
  SetClientHeight(ClientHeight() + FP_help->Height());
  button.SetEnabled(false);
  FP_help->SetVisible(true);
  // A disabled button cannot keep the focus.
  if (ActiveControl() == &button) (IsQuestion() ? FB_OK : FB_BREAK2)->SetFocus();
  // Grown downwards, the box may reach beyond the monitor: it moves up.
  FitFormToMonitor(*this, true);
}

void TFSB_BOX::FormKeyDown(int& key, ui::ShiftState shift) {
  // A link in the text has the keyboard: Enter and Space follow it.
  if (auto* label = dynamic_cast<ui::HtmlLabel*>(ActiveControl()); label && label->TakesKey(key, shift))
    return;
  switch (key) {
    case ui::VK_F1_:
      key = 0;
      return;
    case ui::VK_ESCAPE_:
      SetModalResult(ui::mrCancel);
      key = 0;
      return;
    case ui::VK_TAB_:
      MoveFocus(shift.shift);
      key = 0;
      return;
    case ui::VK_RETURN_:
      // The focused button decides; "Schließen" closes a message with OK.
      if (ActiveControl() == FB_OK || ActiveControl() == FB_BREAK2) {
        SetModalResult(ui::mrOk);
        key = 0;
      } else if (ActiveControl() == FB_BREAK1) {
        SetModalResult(ui::mrCancel);
        key = 0;
      }
      return;  // any other button takes Enter itself
    case ui::VK_SHIFT_:
    case ui::VK_CONTROL_:
    case ui::VK_MENU_:
      return;
    default:
      break;
  }
  if (IsQuestion()) {
    if (key == ui::VK_LEFT_ || key == ui::VK_RIGHT_) {
      (ActiveControl() == FB_OK ? FB_BREAK1 : FB_OK)->SetFocus();
      key = 0;
    }
    return;
  }
  if (!shift.Any()) {
    SetModalResult(ui::mrCancel);
    key = 0;
  }
}

void TFSB_BOX::MoveFocus(bool backwards) {
  // The buttons, then the links of the help and of the text, as the
  // window's own tab order walks them (round: text, buttons, help).
  std::vector<ui::Control*> order;
  for (ui::Control* stop :
       IsQuestion() ? std::vector<ui::Control*>{FBhelpQ, FB_OK, FB_BREAK1, HelpLabel, MessageLabel}
                    : std::vector<ui::Control*>{FBhelpS, FB_BREAK2, HelpLabel, MessageLabel})
    if (stop->Showing() && stop->Enabled() && stop->TabStop() && stop->CanFocus())
      order.push_back(stop);
  if (ui::Control* next = ui::WalkTab(order, ActiveControl(), !backwards)) next->SetFocus();
}

bool TFSB_BOX::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == WM_ACTIVATE_ && (wParam & 0xFFFF) == WA_INACTIVE_) OtherWindowActivated();
  return Form::HandleMessage(message, wParam, lParam);
}

bool TFSB_BOX::OtherWindowActivated() {
  if (Closing) return false;
  return ForceForegroundWindow(*this);
}

void TFSB_BOX::LinkOpened() {
  Closing = true;
  SetModalResult(ui::mrCancel);
}

ui::Owned<TFSB_BOX> CreateMessageBoxForm() {
  ui::Owned<TFSB_BOX> box = ui::Form::Create<TFSB_BOX>(nullptr);
  box->SetColor(clWhite);
  FitFormToMonitor(*box, false);
  return box;
}

}  // namespace vc
