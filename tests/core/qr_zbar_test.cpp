// Every picture the encoder makes is read back by a decoder of its own
// (Debian's zbarimg), byte for byte. Native tree only: zbarimg is a Debian
// program, which scripts/setup.sh installs; without it these tests fail.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/qr/qr_code.h"
#include "core/qr/qr_picture.h"
#include "core/qr/qr_tables.h"
#include "tests/support/temp_host.h"

namespace vc::qr {
namespace {

struct Payload {
  std::string name;
  std::string bytes;
  ErrorCorrection level;
  int forcedMask = -1;
  int expectedVersion = 0;  // 0: not checked
};

// Bytes of every value in a spread-out order, so that a version edge is
// not one repeated byte.
std::string Mixed(std::size_t length, unsigned seed) {
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>((i * 151 + seed) % 256);
  return bytes;
}

std::vector<Payload> Payloads() {
  const ErrorCorrection L = ErrorCorrection::Low, M = ErrorCorrection::Medium,
                        Q = ErrorCorrection::Quartile, H = ErrorCorrection::High;
  const std::string card =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xC3\xBCller;J\xC3\xBCrgen;;;\r\nFN:J\xC3\xBCrgen "
      "M\xC3\xBCller\r\nORG:M\xC3\xBCller & S\xC3\xB6hne GmbH\r\nADR;TYPE=WORK:;;Hauptstra\xC3\x9F"
      "e 12;K\xC3\xB6ln;;50667;\r\nTEL;TYPE=WORK,VOICE:0221 1234567\r\nTEL;TYPE=CELL:0171 "
      "7654321\r\nEMAIL;TYPE=INTERNET:j.mueller@example.de\r\nEND:VCARD\r\n";
  std::string allBytes;
  for (int c = 0; c < 256; ++c) allBytes += static_cast<char>(c);

  std::vector<Payload> payloads = {
      {"short", "Hallo", M, -1, 1},
      {"card", card, M},
      {"umlauts", "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xE2\x80\x93 \xC3\x84\xC3\x96\xC3\x9C "
                  "\xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC",
       Q},
      {"binary", allBytes, L},
      {"binary at H", allBytes, H},
      {"version 40", Mixed(2331, 7), M, -1, 40},
  };
  // The longest payload of a version and one byte more: version 1, the
  // version information from 7 and the 16-bit count from 10.
  struct Edge {
    int version;
    ErrorCorrection level;
  };
  for (const Edge& e : {Edge{1, L}, Edge{1, H}, Edge{6, Q}, Edge{9, M}, Edge{20, H}}) {
    const std::size_t longest = static_cast<std::size_t>(ByteCapacity(e.version, e.level));
    const std::string name = "version " + std::to_string(e.version) + " level " +
                             std::to_string(static_cast<int>(e.level));
    payloads.push_back({name + " full", Mixed(longest, 1), e.level, -1, e.version});
    payloads.push_back({name + " and a byte", Mixed(longest + 1, 2), e.level, -1, e.version + 1});
  }
  for (int mask = 0; mask < 8; ++mask)
    payloads.push_back({"mask " + std::to_string(mask), card.substr(0, 90), Q, mask});
  return payloads;
}

struct Decoding {
  int exitCode;
  std::string output;
};

// Starts zbarimg on every file at once (two cores read faster than one),
// then collects what each printed.
std::vector<Decoding> DecodeAll(const std::vector<std::string>& paths) {
  std::vector<FILE*> pipes;
  for (const std::string& path : paths) {
    const std::string command =
        "zbarimg --nodbus -q --raw -Sdisable -Sqrcode.enable -Sbinary '" + path + "'";
    pipes.push_back(popen(command.c_str(), "r"));
  }
  std::vector<Decoding> results;
  for (FILE* pipe : pipes) {
    Decoding d{-1, std::string()};
    if (pipe != nullptr) {
      char buffer[4096];
      std::size_t n;
      while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) d.output.append(buffer, n);
      const int status = pclose(pipe);
      d.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    results.push_back(std::move(d));
  }
  return results;
}

TEST(qr_zbar, zbarimg_reads_every_payload_back_byte_for_byte) {
  ASSERT_EQ(std::system("zbarimg --version >/dev/null 2>&1"), 0)
      << "zbarimg is missing: scripts/setup.sh installs zbar-tools";
  test::TempHost folder;
  const std::vector<Payload> payloads = Payloads();
  std::vector<std::string> paths;
  std::vector<QrCode> codes;
  for (std::size_t i = 0; i < payloads.size(); ++i) {
    const Payload& p = payloads[i];
    codes.push_back(QrCode::EncodeBytes(p.bytes, p.level, p.forcedMask));
    // Two pixels a module keep the large symbols' files small; zbar reads them.
    const int pixels = codes.back().Size() > 100 ? 2 : 3;
    paths.push_back(folder.Write("qr" + std::to_string(i) + ".png", QrPng(codes.back(), pixels)));
  }
  const std::vector<Decoding> decoded = DecodeAll(paths);
  for (std::size_t i = 0; i < payloads.size(); ++i) {
    const Payload& p = payloads[i];
    if (p.expectedVersion != 0) {
      EXPECT_EQ(codes[i].Version(), p.expectedVersion) << p.name;
    }
    if (p.forcedMask >= 0) {
      EXPECT_EQ(codes[i].Mask(), p.forcedMask) << p.name;
    }
    EXPECT_EQ(decoded[i].exitCode, 0) << p.name << " (version " << codes[i].Version() << ")";
    EXPECT_TRUE(decoded[i].output == p.bytes)
        << p.name << ": " << decoded[i].output.size() << " bytes read of " << p.bytes.size();
  }
}

}  // namespace
}  // namespace vc::qr
