// The address recogniser on what users paste: a 25-line signature and a
// 64 KB e-mail (a long thread with quoted replies, the signature at its top),
// beside a memchr line split of the same text in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/text_address/text_address.h"

namespace {

std::string Signature() {
  return u8"Mit freundlichen Grüßen\n"
         u8"\n"
         u8"i. A. Dipl.-Ing. Stefan Köhler\n"
         u8"Projektleitung Dachsanierung\n"
         u8"\n"
         u8"Köhler Bedachungen GmbH & Co. KG\n"
         u8"Lindenallee 14\n"
         u8"D-50968 Köln\n"
         u8"\n"
         u8"Tel.: +49 (0)221 / 3 48 92-0\n"
         u8"Fax: +49 (0)221 / 3 48 92-29\n"
         u8"Mobil: 0172 4418830\n"
         u8"E-Mail: stefan.koehler@koehler-dach.de\n"
         u8"Web: www.koehler-dach.de\n"
         u8"\n"
         u8"Sitz der Gesellschaft: Köln | Amtsgericht Köln HRA 12345\n"
         u8"Persönlich haftende Gesellschafterin: Köhler Verwaltungs GmbH, Amtsgericht Köln HRB 45120\n"
         u8"Geschäftsführer: Rainer Köhler, Petra Köhler\n"
         u8"USt-IdNr. DE 812345670\n"
         u8"\n"
         u8"Diese E-Mail enthält vertrauliche und/oder rechtlich geschützte Informationen.\n"
         u8"Wenn Sie nicht der richtige Adressat sind oder diese E-Mail irrtümlich erhalten haben,\n"
         u8"informieren Sie bitte sofort den Absender und vernichten Sie diese Mail.\n"
         u8"Das unerlaubte Kopieren sowie die unbefugte Weitergabe dieser Mail ist nicht gestattet.\n"
         u8"Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.\n";
}

// A thread as mail programs quote it, up to 64 KB.
std::string LongMail() {
  std::string mail = u8"Hallo Frau Weber,\n\nanbei das Angebot.\n\n" + Signature();
  int reply = 0;
  while (mail.size() < 64 * 1024) {
    mail += u8"\n-----Ursprüngliche Nachricht-----\nVon: Anna Weber <a.weber@weber-immobilien.de>\n"
            u8"Gesendet: Dienstag, 4. März 2025 09:12\nAn: Stefan Köhler\nBetreff: AW: Angebot " +
            std::to_string(++reply) + "\n\n";
    for (int i = 0; i < 20; ++i)
      mail += u8"> Sehr geehrter Herr Köhler, bitte rufen Sie mich unter 0221 998877 an, "
              u8"wir treffen uns in der Ringstraße 2, 50667 Köln.\n";
  }
  mail.resize(64 * 1024);
  return mail;
}

void Recognise(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(vc::RecogniseAddress(text));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

// The yardstick: finding every line end with memchr.
void SplitLines(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const void* next = std::memchr(p, '\n', std::size_t(end - p))) {
      ++lines;
      p = static_cast<const char*>(next) + 1;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_RecogniseSignature(benchmark::State& state) { Recognise(state, Signature()); }
void BM_SplitSignatureLines(benchmark::State& state) { SplitLines(state, Signature()); }
void BM_RecogniseLongMail(benchmark::State& state) { Recognise(state, LongMail()); }
void BM_SplitLongMailLines(benchmark::State& state) { SplitLines(state, LongMail()); }
void BM_HoldsAddressElementLongMail(benchmark::State& state) {
  const std::string mail = LongMail();
  for (auto _ : state) benchmark::DoNotOptimize(vc::HoldsAddressElement(mail));
}

}  // namespace

BENCHMARK(BM_RecogniseSignature)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitSignatureLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecogniseLongMail)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitLongMailLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoldsAddressElementLongMail)->Unit(benchmark::kMicrosecond);
