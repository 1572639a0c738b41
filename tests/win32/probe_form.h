#pragma once
// A small form with one control of each kind, for the window-system tests:
// it records what reaches it (keys, messages, picks, clicks, close queries).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/combo_box.h"
#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/image.h"
#include "core/ui/page_control.h"
#include "core/ui/panel.h"

namespace vc::test {

// A message number the probe answers by ending its modal loop with mrOk.
constexpr unsigned kEndProbeMessage = 0x0400 + 77;

// A label that records the mouse presses and cursor questions it gets.
class RecordingLabel : public ui::HtmlLabel {
 public:
  using HtmlLabel::HtmlLabel;
  void MouseDown(int x, int y) override { presses.push_back({x, y}); }
  int CursorAt(int, int) const override {
    ++cursorQuestions;
    return ui::crHandPoint;
  }
  std::vector<std::pair<int, int>> presses;
  mutable int cursorQuestions = 0;
};

class ProbeForm : public ui::Form {
 public:
  ProbeForm(ui::Component* owner, const std::string& caption);

  void FormShow() override;
  void FormKeyDown(int& key, ui::ShiftState shift) override;
  bool HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool FormCloseQuery() override;

  ui::Panel* Buttons;
  ui::FlatButton* Accept;   // "&Übernehmen": ends the loop with mrOk
  ui::FlatButton* Back;     // "Zurück": counts its clicks
  ui::PageControl* Pages;
  ui::TabSheet* First;
  RecordingLabel* Label;
  ui::Image* Picture;
  ui::TabSheet* Second;
  ui::ComboBox* Targets;

  std::function<void(ProbeForm&)> OnShowing;
  std::vector<int> keys;
  std::vector<unsigned> messages;
  std::vector<int> picks;
  int backClicks = 0;
  int closeQueries = 0;
};

}  // namespace vc::test
