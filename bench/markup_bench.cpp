// The message box lays out its text on every paint; the colour scheme is
// read and applied for every prepared form.
#include <benchmark/benchmark.h>

#include <string>

#include "core/theme/colour_scheme.h"
#include "core/theme/scheme_walk.h"
#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/markup/markup_layout.h"
#include "core/ui/panel.h"

namespace {

class FixedMeasurer : public vc::TextMeasurer {
 public:
  int TextWidth(const vc::TFont& font, const std::string& text) override {
    return int(text.size()) * (font.Bold() ? 7 : 6);
  }
  int TextHeight(const vc::TFont&) override { return 13; }
};

std::string LongMessage(int words) {
  std::string text = "<B>Möglicher Fehler:</B><BR>";
  for (int i = 0; i < words; ++i) text += (i % 17 == 0) ? "<b>Wort</b> " : "Fehlertext ";
  return text;
}

void BM_ParseAndLayoutMessage(benchmark::State& state) {
  const std::string text = LongMessage(int(state.range(0)));
  FixedMeasurer measurer;
  for (auto _ : state) {
    vc::MarkupLayout layout = vc::LayoutMarkup(vc::ParseMarkup(text), vc::TFont{}, 400, measurer);
    benchmark::DoNotOptimize(layout.height);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_ParseAndLayoutMessage)->Arg(20)->Arg(2000);

void BM_ApplySchemeToForm(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < state.range(0); ++i)
    text += "FOther.Control" + std::to_string(i) + "|Color=clRed\r\n";
  text += "TFlatButton_Color=clYellow\r\nTPanel_BevelOuter=0\r\n";
  vc::ui::Form form(nullptr, "TFFunction1", "FFunction1");
  for (int i = 0; i < 20; ++i) new vc::ui::FlatButton(&form, "fca" + std::to_string(i));
  for (int i = 0; i < 20; ++i) new vc::ui::Panel(&form, "Panel" + std::to_string(i));
  for (auto _ : state) {
    const vc::ColourScheme scheme(text);
    vc::ApplyColourScheme("FFunction1.", form, scheme, true);
  }
}
BENCHMARK(BM_ApplySchemeToForm)->Arg(10)->Arg(1000);

}  // namespace
