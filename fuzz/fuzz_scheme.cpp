// Any bytes read as a colour scheme: look-ups agree with a plain scan of
// the lines (first line of a key wins, letter case ignored), and applying
// the scheme to a small form of every kind of control never fails.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/base/strings.h"
#include "core/theme/color_wrapper.h"
#include "core/theme/scheme_walk.h"
#include "core/theme/colour_scheme.h"
#include "core/ui/combo_box.h"
#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/panel.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool ScanForValue(const std::vector<std::string>& lines, const std::string& key, std::string& value) {
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && vc::EqualsNoCase(line.substr(0, equals), key)) {
      value = line.substr(equals + 1);
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string probe = input.ConsumeRandomLengthString(40);
  const std::string text = input.ConsumeRemainingBytesAsString();
  const vc::ColourScheme scheme(text);

  std::vector<std::string> keys{probe};
  for (std::size_t i = 0; i < scheme.Lines().size() && i < 8; ++i)
    keys.push_back(scheme.Lines()[i].substr(0, scheme.Lines()[i].find('=')));
  for (const std::string& key : keys) {
    std::string fast, slow;
    const bool found = scheme.FindValue(key, fast);
    Check(found == ScanForValue(scheme.Lines(), key, slow));
    Check(!found || fast == slow);
    vc::TColor colour = 0;
    int number = 0;
    vc::FindSchemeColour(scheme, key, colour);
    if (vc::FindSchemeInteger(scheme, key, number)) Check(number != -1);
  }

  vc::ui::Form form(nullptr, "TFFunction1", "FFunction1");
  auto* panel = new vc::ui::Panel(&form, "Panel1");
  new vc::ui::FlatButton(panel, "fca");
  new vc::ui::ComboBox(&form, "dctel");
  new vc::ui::HtmlLabel(&form, "HTMLabel1");
  auto* inner = new vc::ui::Form(&form, "TFInner", "FInner");
  new vc::ui::Panel(inner, "Panel1", "TFlatPanel");
  vc::ApplyColourScheme("FFunction1.", form, scheme, true);
  std::vector<std::string> names;
  vc::WriteSchemeNameList(form, names);
  Check(names.size() == 7);
  return 0;
}
