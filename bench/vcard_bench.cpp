// Reading a card file full of embedded photos: the reader skips the photo
// bodies, so its time grows linearly with the file (compare 5 MB and 20 MB).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/vcard/vcard_reader.h"

namespace {

// Base64-like filler, the alphabet of a photo body.
std::string PhotoBody(std::size_t size, unsigned seed) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string body(size, 'A');
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    body[i] = kAlphabet[(seed >> 16) % 64];
  }
  return body;
}

// One card of about `bytes` bytes: photos as vCard 3 folds them, as vCard 2.1
// phones write them on one line, and as vCard 4 data: URIs; the lines the
// import takes come last, so the whole file has to be read.
std::string CardWithPhotos(std::size_t bytes) {
  std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Max Mustermann\r\n";
  unsigned photo = 0;
  while (card.size() < bytes) {
    const std::string body = PhotoBody(256 * 1024, photo);
    switch (photo++ % 3) {
      case 0:
        card += "PHOTO;ENCODING=b;TYPE=JPEG:";
        for (std::size_t i = 0; i < body.size(); i += 74) card += body.substr(i, 74) + "\r\n ";
        card += "\r\n";
        break;
      case 1:
        card += "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + body + "\r\n";
        break;
      default:
        card += "PHOTO:data:image/jpeg;base64,";
        for (std::size_t i = 0; i < body.size(); i += 74) card += body.substr(i, 74) + "\n ";
        card += "\n";
        break;
    }
  }
  card +=
      "N:Mustermann;Max;;Dr.;\r\nORG:Musterfirma GmbH\r\nTEL;TYPE=WORK:+49 30 1234\r\n"
      "TEL;TYPE=CELL:+49 170 1234\r\nEMAIL:max@example.com\r\n"
      "ADR;TYPE=WORK:;;Musterstr. 1;Berlin;;10115;Deutschland\r\nEND:VCARD\r\n";
  return card;
}

// Generated once per size, removed when the program ends.
class CardFiles {
 public:
  ~CardFiles() {
    for (const auto& entry : files_) std::remove(entry.second.c_str());
  }
  const std::string& Path(int megabytes) {
    std::string& path = files_[megabytes];
    if (path.empty()) {
      path = (std::filesystem::temp_directory_path() /
              ("vcard_bench_" + std::to_string(megabytes) + "mb.vcf"))
                 .string();
      std::ofstream(path, std::ios::binary) << CardWithPhotos(std::size_t(megabytes) << 20);
    }
    return path;
  }

 private:
  std::map<int, std::string> files_;
};

CardFiles& Files() {
  static CardFiles files;
  return files;
}

const vc::ContactTargets kTargets{0, 1, 2, 3};

void BM_ReadCardFileWithPhotos(benchmark::State& state) {
  const std::string& path = Files().Path(int(state.range(0)));
  std::size_t size = std::filesystem::file_size(path);
  for (auto _ : state) benchmark::DoNotOptimize(vc::ReadVCardAddressLines(path, kTargets));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_ReadCardFileWithPhotos)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// The same without the file read: the reader alone.
void BM_ReadCardBytesWithPhotos(benchmark::State& state) {
  const std::string card = CardWithPhotos(std::size_t(state.range(0)) << 20);
  for (auto _ : state) benchmark::DoNotOptimize(vc::ReadVCardAddressLinesFromBytes(card, kTargets));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(card.size()));
}
BENCHMARK(BM_ReadCardBytesWithPhotos)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
