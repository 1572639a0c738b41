// The keys that turn the pages of a tabbed window.
#include "core/ui/page_keys.h"

#include <gtest/gtest.h>

#include "core/base/virtual_keys.h"
#include "core/ui/combo_box.h"
#include "core/ui/form.h"
#include "core/ui/headless_window_system.h"

namespace vc {
namespace {

class PagesForm : public ui::Form {
 public:
  explicit PagesForm(ui::Component* owner) : Form(owner, "TPagesForm", "PagesForm") {
    SetBounds(0, 0, 200, 150);
    Pages = new ui::PageControl(this, "Pages");
    Pages->SetParent(this);
    Pages->SetAlign(ui::Align::Client);
    for (const char* name : {"One", "Two", "Three"}) {
      auto* sheet = new ui::TabSheet(this, name, *Pages);
      sheet->SetParent(Pages);
      Sheets.push_back(sheet);
    }
    List = new ui::ComboBox(this, "List");
    List->SetParent(Sheets[1]);
    Pages->SetActivePage(Sheets[0]);
  }
  ui::PageControl* Pages;
  std::vector<ui::TabSheet*> Sheets;
  ui::ComboBox* List;
};

TEST(page_keys, ctrl_tab_and_ctrl_page_keys_turn_the_pages_round_the_ends) {
  ui::HeadlessWindowSystem windows;
  ui::ScopedWindowSystem scope(windows);
  auto form = ui::Form::Create<PagesForm>(nullptr);
  ui::ShiftState ctrl, ctrlShift, shift, ctrlAlt;
  ctrl.ctrl = ctrlShift.ctrl = ctrlAlt.ctrl = true;
  ctrlShift.shift = shift.shift = true;
  ctrlAlt.alt = true;
  struct Case {
    int key;
    ui::ShiftState shift;
    int from, to;  // page indexes; to == from: the key does nothing
  };
  const Case cases[] = {
      {vk::Tab, ctrl, 0, 1},       {vk::Tab, ctrl, 2, 0},        {vk::Tab, ctrlShift, 0, 2},
      {vk::Next, ctrl, 1, 2},      {vk::Prior, ctrl, 1, 0},      {vk::Prior, ctrl, 0, 2},
      {vk::Tab, {}, 0, 0},         {vk::Tab, shift, 1, 1},       {vk::Next, {}, 1, 1},
      {vk::Tab, ctrlAlt, 1, 1},    {vk::Next, ctrlShift, 1, 1},  {vk::Down, ctrl, 1, 1},
  };
  for (const Case& c : cases) {
    form->Pages->SetActivePage(form->Sheets[std::size_t(c.from)]);
    const bool used = ui::TurnPageByKey(*form, c.key, c.shift);
    EXPECT_EQ(used, c.to != c.from) << c.key << " from " << c.from;
    EXPECT_EQ(form->Pages->ActivePageIndex(), c.to) << c.key << " from " << c.from;
  }

  // Through the window's key handling; a focused list on the page that
  // goes out of sight gives up the focus.
  form->Pages->SetActivePage(form->Sheets[1]);
  form->SetActiveControl(form->List);
  EXPECT_TRUE(form->DispatchKey(vk::Tab, ctrl));
  EXPECT_EQ(form->Pages->ActivePageIndex(), 2);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_TRUE(form->List->CanFocus());
}

}  // namespace
}  // namespace vc
