// What a QR code of a card costs: the encoder (version, error correction,
// the eight masks and their penalties) and the PNG file of the window's
// picture, beside a memcpy and zlib's one-shot deflate of the same card.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/qr/qr_code.h"
#include "core/qr/qr_picture.h"
#include "zlib.h"

namespace {

// A card of 250 bytes, as the address tab makes it (UTF-8, CR LF).
std::string TypicalCard() {
  std::string card =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xC3\xBCller;J\xC3\xBCrgen;;;\r\nFN:J\xC3\xBCrgen "
      "M\xC3\xBCller\r\nORG:M\xC3\xBCller & S\xC3\xB6hne GmbH\r\nADR;TYPE=WORK:;;Hauptstra\xC3\x9F"
      "e 12;M\xC3\xBCnchen;;80331;\r\nTEL;TYPE=WORK,VOICE:+49 89 1234567\r\nTEL;TYPE=CELL:+49 "
      "171 7654321\r\nEMAIL;TYPE=INTERNET:j.mueller@example.de\r\nEND:VCARD\r\n";
  card.resize(250, ' ');
  return card;
}

void BM_QrEncodeCard(benchmark::State& state) {
  const std::string card = TypicalCard();
  for (auto _ : state) {
    vc::qr::QrCode code = vc::qr::QrCode::EncodeBytes(card, vc::qr::ErrorCorrection::Medium);
    benchmark::DoNotOptimize(code);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(card.size()));
}
BENCHMARK(BM_QrEncodeCard);

void BM_QrEncodeCardOneMask(benchmark::State& state) {
  const std::string card = TypicalCard();
  for (auto _ : state) {
    vc::qr::QrCode code = vc::qr::QrCode::EncodeBytes(card, vc::qr::ErrorCorrection::Medium, 0);
    benchmark::DoNotOptimize(code);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(card.size()));
}
BENCHMARK(BM_QrEncodeCardOneMask);

void BM_QrEncodeVersion40(benchmark::State& state) {
  const std::string bytes(2331, 'x');
  for (auto _ : state) {
    vc::qr::QrCode code = vc::qr::QrCode::EncodeBytes(bytes, vc::qr::ErrorCorrection::Medium);
    benchmark::DoNotOptimize(code);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_QrEncodeVersion40);

void BM_QrPngOfCard(benchmark::State& state) {
  const vc::qr::QrCode code =
      vc::qr::QrCode::EncodeBytes(TypicalCard(), vc::qr::ErrorCorrection::Medium);
  for (auto _ : state) benchmark::DoNotOptimize(vc::qr::QrPng(code, 3));
}
BENCHMARK(BM_QrPngOfCard);

void BM_QrYardstickMemcpyOfCard(benchmark::State& state) {
  const std::string card = TypicalCard();
  std::vector<char> copy(card.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), card.data(), card.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(card.size()));
}
BENCHMARK(BM_QrYardstickMemcpyOfCard);

void BM_QrYardstickDeflateOfCard(benchmark::State& state) {
  const std::string card = TypicalCard();
  std::vector<Bytef> packed(compressBound(static_cast<uLong>(card.size())));
  for (auto _ : state) {
    uLongf size = static_cast<uLongf>(packed.size());
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(card.data()),
             static_cast<uLong>(card.size()));
    benchmark::DoNotOptimize(size);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(card.size()));
}
BENCHMARK(BM_QrYardstickDeflateOfCard);

}  // namespace
