// What one exchange costs: reading the map copy into the table, writing the
// table back into the map, and packing the order lines. A plain copy of the
// map and zlib's own one-shot deflate and inflate of the same order lines
// run beside them as the yardsticks.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/host/exchange_table.h"
#include "core/host/map_stream.h"
#include "core/host/value_compression.h"
#include "zlib.h"

namespace {

std::string OrderLineText(std::size_t size) {
  std::string text;
  for (int line = 1; text.size() < size; ++line) {
    text += "POS=" + std::to_string(line) + ";ART=4711-" + std::to_string(line % 97) +
            ";TEXT=Sechskantschraube M" + std::to_string(line % 12 + 3) +
            " verzinkt, Größe \"L\";MENGE=" + std::to_string(line % 50 + 1) +
            ";EINHEIT=Stk;PREIS=" + std::to_string(line * 37 % 1000) + ",95;RABATT=" +
            std::to_string(line % 4 * 5) + "%\r\n";
  }
  text.resize(size);
  return text;
}

std::string AddressLines() {
  std::string lines;
  for (int i = 1; i <= 44; ++i) {
    switch (i) {
      case 1: lines += "Firma"; break;
      case 2: lines += "Müller & Söhne GmbH"; break;
      case 4: lines += "Hauptstraße 12"; break;
      case 5: lines += "80331"; break;
      case 6: lines += "München"; break;
      default: if (i % 3 == 0) lines += "+49 89 " + std::to_string(1000000 + i * 7919);
    }
    lines += "\r\n";
  }
  return lines;
}

vc::ExchangeTable RealisticTable() {
  const char* const context[][2] = {
      {"V5", "1"}, {"CANCOMPRESS", "0"}, {"Servertype", "2"}, {"Netto", "1"}, {"DM", "0"},
      {"CPID", "104711"}, {"CPAdressID", "52017"}, {"CPID_ORDER", "88012"}, {"Browse", "0"},
      {"ADRESSNAME", "Müller & Söhne GmbH"}, {"CPSTEUERHIGH", "19,00"}, {"CPSTEUERLOW", "7,00"},
      {"CalcFileName", "C:\\Programme\\Auftrag\\PLUGINS\\VCARD.DLL"}, {"Mandant", "1"},
      {"Benutzer", "Schmidt"}, {"Datum", "13.12.2026"}, {"Waehrung", "EUR"},
      {"Lager", "Hauptlager"}, {"Sprache", "DE"}, {"Version", "5.2.0.118"},
  };
  vc::ExchangeTable table;
  for (const auto& row : context) {
    table.Append();
    table.SetIdent(std::string(row[0]));
    table.SetValueB(std::string(row[1]));
  }
  table.Append();
  table.SetIdent(std::string("Helper"));
  table.SetValueA(AddressLines());
  table.Append();
  table.SetIdent(std::string("DATA"));
  table.SetValueA(OrderLineText(600000));
  return table;
}

std::vector<char> RealisticMap() {
  std::string text = vc::SaveExchangeTable(RealisticTable());
  std::vector<char> map(vc::kExchangeMapSize, '\0');
  std::memcpy(map.data(), text.data(), std::min<std::size_t>(text.size(), vc::kExchangeMapSize));
  return map;
}

void BM_LoadExchangeMap(benchmark::State& state) {
  const std::vector<char> map = RealisticMap();
  for (auto _ : state) {
    vc::ExchangeTable table;
    vc::LoadExchangeTable(table, map.data(), map.size());
    benchmark::DoNotOptimize(table.RowCount());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(vc::kExchangeMapSize));
}
BENCHMARK(BM_LoadExchangeMap)->Unit(benchmark::kMillisecond);

// As a commit writes it: the text, then the map zero-filled and overwritten.
void BM_SaveExchangeMap(benchmark::State& state) {
  const vc::ExchangeTable table = RealisticTable();
  std::vector<char> map(vc::kExchangeMapSize);
  for (auto _ : state) {
    std::string text = vc::SaveExchangeTable(table);
    std::memset(map.data(), 0, map.size());
    std::memcpy(map.data(), text.data(), std::min<std::size_t>(text.size(), vc::kExchangeMapSize));
    benchmark::DoNotOptimize(map.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(vc::kExchangeMapSize));
}
BENCHMARK(BM_SaveExchangeMap)->Unit(benchmark::kMillisecond);

void BM_CopyMap(benchmark::State& state) {
  const std::vector<char> map = RealisticMap();
  std::vector<char> copy(vc::kExchangeMapSize);
  for (auto _ : state) {
    std::memcpy(copy.data(), map.data(), vc::kExchangeMapSize);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(vc::kExchangeMapSize));
}
BENCHMARK(BM_CopyMap)->Unit(benchmark::kMillisecond);

void BM_CompressOrderLines(benchmark::State& state) {
  const std::string text = OrderLineText(600000);
  for (auto _ : state) benchmark::DoNotOptimize(vc::CompressStream(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["packed_bytes"] = static_cast<double>(vc::CompressStream(text).size());
}
BENCHMARK(BM_CompressOrderLines)->Unit(benchmark::kMillisecond);

// Bytes processed count the unpacked order lines, as for compression.
void BM_DecompressOrderLines(benchmark::State& state) {
  const std::string text = OrderLineText(600000);
  const std::string packed = vc::CompressStream(text);
  for (auto _ : state) benchmark::DoNotOptimize(vc::DecompressStream(packed));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DecompressOrderLines)->Unit(benchmark::kMillisecond);

// zlib alone on the same bytes, with the module's settings (level 1, a
// 32 KB window, memory level 9): the yardstick of CompressStream.
std::string ZlibDeflate(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, 1, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&z, uLong(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = uInt(text.size());
  z.next_out = reinterpret_cast<Bytef*>(&packed[0]);
  z.avail_out = uInt(packed.size());
  deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  return packed;
}

void BM_ZlibDeflate(benchmark::State& state) {
  const std::string text = OrderLineText(600000);
  for (auto _ : state) benchmark::DoNotOptimize(ZlibDeflate(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ZlibDeflate)->Unit(benchmark::kMillisecond);

void BM_ZlibInflate(benchmark::State& state) {
  const std::string text = OrderLineText(600000);
  const std::string packed = ZlibDeflate(text);
  std::string unpacked(text.size(), '\0');
  for (auto _ : state) {
    uLongf size = uLongf(unpacked.size());
    uncompress(reinterpret_cast<Bytef*>(&unpacked[0]), &size,
               reinterpret_cast<const Bytef*>(packed.data()), uLong(packed.size()));
    benchmark::DoNotOptimize(unpacked.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

}  // namespace
