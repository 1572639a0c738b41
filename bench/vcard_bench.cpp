// Reading a card file full of embedded photos: the reader skips the photo
// bodies, so its time grows linearly with the file (compare 5 MB and 20 MB).
// Listing an address book of 10,000 cards with 50 MB of photos, as the
// chooser does before it shows, beside a memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/vcard/vcard_card_list.h"
#include "core/vcard/vcard_card_search.h"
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

// An address book as phones and mail programs export it: 10,000 cards,
// each with a photo of about 5 KB (50 MB in all), in the styles of vCard
// 2.1 (one line, quoted-printable names) and 3.0 (folded); or as many cards
// as asked, made once.
const std::string& AddressBook(int cards = 10000) {
  static std::map<int, std::string> books;
  std::string& cached = books[cards];
  if (!cached.empty()) return cached;
  cached = [cards] {
    constexpr std::size_t kPhotoBytes = 5 * 1024 + 200;
    static const char* const kTowns[] = {"Berlin", "K=C3=B6ln", "M=C3=BCnchen", "Hamburg", "Bonn"};
    std::string text;
    text.reserve(std::size_t(cards) * (kPhotoBytes + 600));
    for (int i = 0; i < cards; ++i) {
      const std::string number = std::to_string(i);
      const std::string body = PhotoBody(kPhotoBytes, unsigned(i));
      if (i % 2 == 0) {
        text += "BEGIN:VCARD\r\nVERSION:2.1\r\n"
                "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller" + number + ";Hans;;;\r\n"
                "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Hans M=C3=BCller" + number + "\r\n"
                "TEL;CELL:+49 170 " + number + "\r\n"
                "ADR;WORK;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe " + number +
                ";" + kTowns[i % 5] + ";;" + std::to_string(10000 + i) + ";Deutschland\r\n"
                "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + body + "\r\n\r\nEND:VCARD\r\n";
      } else {
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Schmidt" + number + ";Grete;;;\r\n"
                "FN:Grete Schmidt" + number + "\r\nORG:Firma " + number + " GmbH;Vertrieb\r\n"
                "EMAIL;TYPE=INTERNET:grete" + number + "@example.de\r\n"
                "ADR;TYPE=HOME:;;Ring " + number + ";Bonn;;53111;Deutschland\r\n"
                "PHOTO;ENCODING=b;TYPE=JPEG:";
        for (std::size_t at = 0; at < body.size(); at += 74) text += body.substr(at, 74) + "\r\n ";
        text += "\r\nEND:VCARD\r\n";
      }
    }
    return text;
  }();
  return cached;
}

// The chooser's list of 10,000 and 50,000 cards (57 and 285 MB).
void BM_ListAddressBook(benchmark::State& state) {
  const std::string& book = AddressBook(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vc::ListVCardsFromBytes(book));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(book.size()));
  state.counters["cards"] = double(vc::ListVCardsFromBytes(book).size());
}
BENCHMARK(BM_ListAddressBook)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The chosen card read again, the last one of the file being the worst.
void BM_ReadLastCardOfAddressBook(benchmark::State& state) {
  const std::string& book = AddressBook();
  for (auto _ : state)
    benchmark::DoNotOptimize(vc::ReadVCardAddressLinesFromBytes(book, kTargets, 9999));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(book.size()));
}
BENCHMARK(BM_ReadLastCardOfAddressBook)->Unit(benchmark::kMillisecond);

// One key typed into the chooser's search box: the 10,000 cards searched.
void BM_SearchAddressBook(benchmark::State& state) {
  const vc::CardSearch search(vc::ListVCardsFromBytes(AddressBook()));
  for (auto _ : state) benchmark::DoNotOptimize(search.Matches("m\xFCller k\xF6ln"));
}
BENCHMARK(BM_SearchAddressBook)->Unit(benchmark::kMillisecond);

// One more character typed on 50,000 cards: "m" becomes "mü".
void BM_NarrowByOneCharacter(benchmark::State& state) {
  const vc::CardSearch search(vc::ListVCardsFromBytes(AddressBook(int(state.range(0)))));
  for (auto _ : state) benchmark::DoNotOptimize(search.Matches("m\xFC"));
}
BENCHMARK(BM_NarrowByOneCharacter)->Arg(50000)->Unit(benchmark::kMillisecond);

// The yardstick: the same bytes copied once.
void BM_CopyAddressBook(benchmark::State& state) {
  const std::string& book = AddressBook(int(state.range(0)));
  std::string copy(book.size(), '\0');
  for (auto _ : state) {
    std::memcpy(&copy[0], book.data(), book.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(book.size()));
}
BENCHMARK(BM_CopyAddressBook)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
