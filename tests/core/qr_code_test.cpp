#include "core/qr/qr_code.h"

#include <gtest/gtest.h>

#include <string>

#include "core/qr/qr_format.h"
#include "core/qr/qr_mask.h"
#include "core/qr/qr_picture.h"
#include "core/qr/qr_tables.h"
#include "tests/support/expect_error.h"

namespace vc::qr {
namespace {

constexpr ErrorCorrection kLevels[] = {ErrorCorrection::Low, ErrorCorrection::Medium,
                                       ErrorCorrection::Quartile, ErrorCorrection::High};

TEST(qr_code, the_smallest_version_that_holds_the_bytes_is_chosen_at_each_level) {
  // The longest payload of a version and one byte more, at every level,
  // across the change of the count's width (9 to 10) and the version
  // information (6 to 7).
  for (ErrorCorrection level : kLevels) {
    for (int version : {1, 2, 6, 9, 10, 26, 39}) {
      const std::size_t edge = static_cast<std::size_t>(ByteCapacity(version, level));
      EXPECT_EQ(QrCode::EncodeBytes(std::string(edge, 'x'), level).Version(), version);
      EXPECT_EQ(QrCode::EncodeBytes(std::string(edge + 1, 'x'), level).Version(), version + 1);
    }
    const QrCode empty = QrCode::EncodeBytes("", level);
    EXPECT_EQ(empty.Version(), 1);
    EXPECT_EQ(empty.Size(), 21);
    EXPECT_EQ(empty.Level(), level);
  }
  const QrCode largest = QrCode::EncodeBytes(std::string(2331, '\0'), ErrorCorrection::Medium);
  EXPECT_EQ(largest.Version(), 40);
  EXPECT_EQ(largest.Size(), 177);
}

TEST(qr_code, too_long_for_version_40_and_a_mask_out_of_range_are_errors) {
  test::ExpectError<QrTooLong>(
      [] { QrCode::EncodeBytes(std::string(2332, 'x'), ErrorCorrection::Medium); },
      "Die Daten sind für einen QR-Code zu lang (2332 Bytes, höchstens 2331).");
  test::ExpectError<QrTooLong>(
      [] { QrCode::EncodeBytes(std::string(1274, 'x'), ErrorCorrection::High); },
      "Die Daten sind für einen QR-Code zu lang (1274 Bytes, höchstens 1273).");
  EXPECT_NO_THROW(QrCode::EncodeBytes(std::string(2953, 'x'), ErrorCorrection::Low));
  for (int mask : {-2, 8})
    test::ExpectError<Error>([mask] { QrCode::EncodeBytes("x", ErrorCorrection::Low, mask); },
                             "Unbekannte Maske " + std::to_string(mask) + " für einen QR-Code.");
}

ModuleGrid GridOf(const QrCode& code) {
  ModuleGrid grid(code.Size());
  for (int y = 0; y < code.Size(); ++y)
    for (int x = 0; x < code.Size(); ++x) grid.SetData(x, y, code.Dark(x, y));
  return grid;
}

int FormatBitsOf(const QrCode& code) {
  // Column 8 from the bottom edge up gives bits 14 to 8, row 8 from column
  // Size() - 8 to the right edge bits 7 to 0 (the second copy).
  int bits = 0;
  for (int y = code.Size() - 1; y >= code.Size() - 7; --y) bits = bits << 1 | code.Dark(8, y);
  for (int x = code.Size() - 8; x < code.Size(); ++x) bits = bits << 1 | code.Dark(x, 8);
  return bits;
}

TEST(qr_code, the_mask_of_the_lowest_penalty_is_kept_and_a_forced_one_obeyed) {
  // A table of versions and levels: every forced mask is the one written in
  // the format information, and the chosen one has the lowest penalty of
  // the eight (the lower number on a tie).
  struct Case {
    std::size_t length;
    ErrorCorrection level;
  };
  const Case cases[] = {{5, ErrorCorrection::Low},        {40, ErrorCorrection::Medium},
                        {120, ErrorCorrection::Quartile}, {250, ErrorCorrection::Medium},
                        {400, ErrorCorrection::High},     {1500, ErrorCorrection::Low}};
  for (const Case& c : cases) {
    std::string bytes;
    for (std::size_t i = 0; i < c.length; ++i) bytes += static_cast<char>(i * 37 % 256);
    const QrCode chosen = QrCode::EncodeBytes(bytes, c.level);
    int lowestMask = -1, lowest = 0;
    for (int mask = 0; mask < kMaskCount; ++mask) {
      const QrCode forced = QrCode::EncodeBytes(bytes, c.level, mask);
      EXPECT_EQ(forced.Mask(), mask);
      EXPECT_EQ(forced.Version(), chosen.Version());
      EXPECT_EQ(FormatBitsOf(forced), FormatBits(c.level, mask)) << c.length << " mask " << mask;
      const int penalty = PenaltyOf(GridOf(forced)).Total();
      if (lowestMask < 0 || penalty < lowest) {
        lowestMask = mask;
        lowest = penalty;
      }
    }
    EXPECT_EQ(chosen.Mask(), lowestMask) << c.length;
    EXPECT_EQ(QrModulesText(chosen), QrModulesText(QrCode::EncodeBytes(bytes, c.level, lowestMask)));
  }
}

TEST(qr_code, finders_timing_and_quiet_zone_are_where_the_standard_puts_them) {
  const QrCode code = QrCode::EncodeBytes("vcardmod", ErrorCorrection::Medium);
  const int far = code.Size() - 7;
  const char* const finder[8] = {"#######.", "#.....#.", "#.###.#.", "#.###.#.",
                                 "#.###.#.", "#.....#.", "#######.", "........"};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool dark = finder[y][x] == '#';
      EXPECT_EQ(code.Dark(x, y), dark) << x << "," << y;               // upper left
      EXPECT_EQ(code.Dark(far + 6 - x, y), dark) << x << "," << y;     // upper right, mirrored
      EXPECT_EQ(code.Dark(x, far + 6 - y), dark) << x << "," << y;     // lower left, mirrored
    }
  }
  for (int i = 8; i < far - 1; ++i) {
    EXPECT_EQ(code.Dark(i, 6), i % 2 == 0) << i;
    EXPECT_EQ(code.Dark(6, i), i % 2 == 0) << i;
  }
  EXPECT_TRUE(code.Dark(8, code.Size() - 8));
  for (int i = -1; i <= code.Size(); ++i) {
    EXPECT_FALSE(code.Dark(i, -1));
    EXPECT_FALSE(code.Dark(-1, i));
    EXPECT_FALSE(code.Dark(i, code.Size()));
    EXPECT_FALSE(code.Dark(code.Size(), i));
  }
}

}  // namespace
}  // namespace vc::qr
