/*
 * Tests that ApplyColourScheme sets each component's Color from a scheme entry keyed by its class
 * and property name. An exception from one component's setter stops only the rest of that
 * component's level, and the name list still covers every component.
 */
#include "core/theme/scheme_walk.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ui/form.h"
#include "core/ui/panel.h"

namespace vc {
namespace {

constexpr TColor kRed = 0x0000FF;

// A panel whose colour cannot be set.
class FailingPanel : public ui::Panel {
 public:
  // Publishes a Color that reads as zero and throws on every write, so applying any colour to this
  // panel fails.
  FailingPanel(Component* owner, std::string name) : Panel(owner, std::move(name)) {
    Publish("Color", [] { return std::int64_t(0); },
            [](std::int64_t) { throw std::runtime_error("no colour"); });
  }
};

// Broken comes first inside Group, so AfterBroken keeps clBtnFace while Group and Last, one level
// up, still turn red. BrokenTop likewise stops AfterTop at the form's own level.
TEST(scheme_walk, an_error_ends_only_the_level_where_it_happens) {
  ui::Form form(nullptr, "TFFunction1", "F");
  auto* first = new ui::Panel(&form, "First");
  auto* group = new ui::Panel(&form, "Group");
  new FailingPanel(group, "Broken");
  auto* afterBroken = new ui::Panel(group, "AfterBroken");
  auto* last = new ui::Panel(&form, "Last");
  new FailingPanel(&form, "BrokenTop");
  auto* afterTop = new ui::Panel(&form, "AfterTop");
  ApplyColourScheme("F.", form, ColourScheme("TPanel_Color=clRed\r\n"), true);
  EXPECT_EQ(first->GetColor(), kRed);
  EXPECT_EQ(group->GetColor(), kRed);
  EXPECT_EQ(afterBroken->GetColor(), clBtnFace);
  EXPECT_EQ(last->GetColor(), kRed);
  EXPECT_EQ(afterTop->GetColor(), clBtnFace);

  // The list starts with the form as "F." and then names every child depth first in creation
  // order, including those the failed writes skipped.
  std::vector<std::string> names;
  WriteSchemeNameList(form, names);
  EXPECT_EQ(names, (std::vector<std::string>{"F.", "First", "Group", "Broken", "AfterBroken",
                                             "Last", "BrokenTop", "AfterTop"}));
}

TEST(scheme_walk, a_component_without_the_property_is_left_alone) {
  ui::Form form(nullptr, "TFFunction1", "F");
  auto* plain = new ui::Component(&form, "TPanel", "NotAControl");
  // A component with no published Color makes SetOrdinalProperty report false. Applying a scheme
  // that names its class must then not add the property.
  EXPECT_FALSE(SetOrdinalProperty(kRed, "Color", *plain));
  ApplySchemeToComponent(*plain, "F.", ColourScheme("TPanel_Color=clRed\r\nTPanel_BevelOuter=0"));
  EXPECT_FALSE(plain->HasProperty("Color"));
}

}  // namespace
}  // namespace vc
