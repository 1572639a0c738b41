// The model places aligned controls itself, after every change that moves
// them: the window systems only apply the bounds.
#include "core/ui/alignment.h"

#include <gtest/gtest.h>

#include "core/ui/form.h"
#include "core/ui/headless_window_system.h"
#include "core/ui/page_control.h"
#include "core/ui/panel.h"

namespace vc::ui {
namespace {

class Holder : public Form {
 public:
  explicit Holder(Component* owner) : Form(owner, "THolder", "Holder") { SetBounds(0, 0, 200, 100); }
  Panel* Add(const char* name, Align align, Rect bounds, Control* parent = nullptr) {
    auto* panel = new Panel(this, name);
    panel->SetBevelOuter(bvNone);
    panel->SetParent(parent ? parent : this);
    panel->SetBounds(bounds);
    panel->SetAlign(align);
    return panel;
  }
};

TEST(alignment, strips_follow_every_change_and_keep_their_own_size) {
  Owned<Holder> made = Form::Create<Holder>(nullptr);
  Holder& form = *made;
  Panel* top = form.Add("Top", Align::Top, {5, 5, 10, 20});
  Panel* buttons = form.Add("Buttons", Align::Bottom, {0, 0, 10, 30});
  Panel* help = form.Add("Help", Align::Bottom, {0, 0, 10, 15});
  Panel* left = form.Add("Left", Align::Left, {0, 0, 40, 1});
  Panel* rest = form.Add("Rest", Align::Client, {0, 0, 1, 1});
  Panel* free = form.Add("Free", Align::None, {7, 8, 9, 10});
  EXPECT_EQ(top->Bounds(), (Rect{0, 0, 200, 20}));
  EXPECT_EQ(buttons->Bounds(), (Rect{0, 70, 200, 30}));
  EXPECT_EQ(help->Bounds(), (Rect{0, 55, 200, 15}));
  EXPECT_EQ(left->Bounds(), (Rect{0, 20, 40, 35}));
  EXPECT_EQ(rest->Bounds(), (Rect{40, 20, 160, 35}));
  EXPECT_EQ(free->Bounds(), (Rect{7, 8, 9, 10}));

  // Sent to the back, the help is aligned first: it goes below the buttons.
  help->SendToBack();
  EXPECT_EQ(help->Bounds(), (Rect{0, 85, 200, 15}));
  EXPECT_EQ(buttons->Bounds(), (Rect{0, 55, 200, 30}));
  // Hidden, it takes no room; the form's new height moves the bottom ones.
  help->SetVisible(false);
  form.SetHeight(150);
  EXPECT_EQ(buttons->Bounds(), (Rect{0, 120, 200, 30}));
  EXPECT_EQ(rest->Bounds(), (Rect{40, 20, 160, 100}));
  // A top strip taller than the form does not push the buttons away.
  top->SetHeight(400);
  EXPECT_EQ(top->Bounds(), (Rect{0, 0, 200, 400}));
  EXPECT_EQ(buttons->Bounds(), (Rect{0, 120, 200, 30}));
  EXPECT_EQ(rest->Bounds().height, 0);
}

TEST(alignment, children_stay_inside_bevels_and_sheets_fill_the_display_area) {
  HeadlessWindowSystem windows;
  ScopedWindowSystem scope(windows);
  Owned<Holder> made = Form::Create<Holder>(nullptr);
  Holder& form = *made;
  Panel* strip = form.Add("Strip", Align::Bottom, {0, 0, 0, 35});
  strip->SetBevelOuter(bvRaised);
  Panel* row = form.Add("Row", Align::Right, {0, 0, 80, 35}, strip);
  EXPECT_EQ(row->Bounds(), (Rect{200 - 1 - 80, 1, 80, 33}));
  strip->SetBevelInner(bvLowered);
  EXPECT_EQ(row->Bounds(), (Rect{200 - 2 - 80, 2, 80, 31}));

  auto* pages = new PageControl(&form, "Pages");
  pages->SetParent(&form);
  pages->SetAlign(Align::Client);
  auto* first = new TabSheet(&form, "First", *pages);
  auto* second = new TabSheet(&form, "Second", *pages);
  const Rect area = windows.PageDisplayArea(*pages);
  EXPECT_EQ(area, (Rect{2, 24, 196, 65 - 26}));  // 13 pixels of text
  EXPECT_EQ(first->Bounds(), area);
  EXPECT_EQ(second->Bounds(), area);
}

}  // namespace
}  // namespace vc::ui
