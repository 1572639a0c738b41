// The phases of a module call that run the same natively: making the forms
// (the module window, its controls, the hidden order-line view) and a
// commit into the map, both through the headless window system. Under Wine
// `calchost run --timing` shows the same phases with the real windows.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <unistd.h>

#include "core/host/exchange_table.h"
#include "core/host/map_stream.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/function1_form.h"
#include "module/forms/library_start.h"

namespace {

// An address record as a host sends it: some context keys and 46 address
// lines.
std::string AddressRecordText() {
  vc::ExchangeTable table;
  const char* const context[][2] = {{"CPID", "4711"}, {"CANCOMPRESS", "1"}};
  for (const auto& row : context) {
    table.Append();
    table.SetIdent(std::string(row[0]));
    table.SetValueB(std::string(row[1]));
  }
  table.Append();
  table.SetIdent(std::string("Helper"));
  std::string lines;
  for (int i = 0; i < 46; ++i) lines += (i == 1 ? "1" : "Zeile " + std::to_string(i)) + "\r\n";
  table.SetValueA(lines);
  return vc::SaveExchangeTable(table);
}

void BM_CreateModuleForms(benchmark::State& state) {
  vc::StartLibraryServices();
  vc::ui::HeadlessWindowSystem windows;
  vc::ui::ScopedWindowSystem scope(windows);
  for (auto _ : state) {
    auto form = vc::ui::Form::Create<vc::TFFunction1>(nullptr);
    benchmark::DoNotOptimize(form.get());
  }
}
BENCHMARK(BM_CreateModuleForms)->Unit(benchmark::kMillisecond);

// The table written back and the map filled: what every import ends with.
void BM_CommitAddressRecord(benchmark::State& state) {
  vc::StartLibraryServices();
  vc::ui::HeadlessWindowSystem windows;
  vc::ui::ScopedWindowSystem scope(windows);
  const std::string text = AddressRecordText();
  vc::HostMapping map("bench-commit-" + std::to_string(::getpid()), vc::kExchangeMapSize);
  std::memcpy(map.Data(), text.data(), text.size());
  auto form = vc::ui::Form::Create<vc::TFFunction1>(nullptr);
  form->OpenExchange(map.Name());
  for (auto _ : state) benchmark::DoNotOptimize(form->Commit());
  form->CloseExchange();
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(vc::kExchangeMapSize));
}
BENCHMARK(BM_CommitAddressRecord)->Unit(benchmark::kMillisecond);

}  // namespace
