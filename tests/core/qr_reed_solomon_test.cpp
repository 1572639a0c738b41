#include "core/qr/reed_solomon.h"

#include <gtest/gtest.h>

namespace vc::qr {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(qr_reed_solomon, the_field_is_built_on_the_standards_primitive_polynomial) {
  // a^8 = a^4 + a^3 + a^2 + 1, and the 255 powers are the 255 non-zero bytes.
  EXPECT_EQ(GfPower(8), 0x1D);
  EXPECT_EQ(GfPower(255), 1);
  std::vector<bool> seen(256, false);
  for (int e = 0; e < 255; ++e) {
    EXPECT_FALSE(seen[GfPower(e)]) << e;
    seen[GfPower(e)] = true;
    EXPECT_EQ(GfLogarithm(GfPower(e)), e);
  }
  EXPECT_EQ(GfMultiply(0x53, 0), 0);
  EXPECT_EQ(GfMultiply(GfPower(200), GfPower(100)), GfPower(45));
}

TEST(qr_reed_solomon, generator_polynomials_are_annex_a_s) {
  // Annex A lists the coefficients as exponents of a, highest power first.
  struct Case {
    int degree;
    std::vector<int> exponents;
  };
  const Case cases[] = {
      {7, {0, 87, 229, 146, 149, 238, 102, 21}},
      {10, {0, 251, 67, 46, 61, 118, 70, 64, 94, 32, 45}},
  };
  for (const Case& c : cases) {
    const Bytes g = GeneratorPolynomial(c.degree);
    ASSERT_EQ(g.size(), c.exponents.size()) << c.degree;
    for (std::size_t i = 0; i < g.size(); ++i)
      EXPECT_EQ(GfLogarithm(g[i]), c.exponents[i]) << c.degree << " coefficient " << i;
  }
}

TEST(qr_reed_solomon, error_correction_of_the_standards_worked_example) {
  // Annex I: "01234567" as version 1-M, its 16 data codewords and the 10
  // error correction codewords the standard gives for them.
  const Bytes data = {0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11,
                      0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
  EXPECT_EQ(ErrorCorrectionCodewords(data, 10),
            (Bytes{0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}));
  // The codewords with their check bytes are a multiple of the generator:
  // the check bytes of the whole block are zero.
  Bytes block = data;
  for (std::uint8_t ec : ErrorCorrectionCodewords(data, 10)) block.push_back(ec);
  EXPECT_EQ(ErrorCorrectionCodewords(block, 10), Bytes(10, 0));
}

}  // namespace
}  // namespace vc::qr
