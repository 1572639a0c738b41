#include "core/qr/reed_solomon.h"

#include <algorithm>
#include <array>

namespace vc::qr {
namespace {

// x^8 + x^4 + x^3 + x^2 + 1: the byte-wise modulus of the field (7.5.2).
constexpr int kPrimitivePolynomial = 0x11D;

struct FieldTables {
  // The powers twice over, so that the sum of two logarithms (up to 508)
  // needs no reduction.
  std::array<std::uint8_t, 510> power{};
  std::array<std::uint8_t, 256> logarithm{};
};

// Built once: each power is the one before times a (= 2), reduced by the
// primitive polynomial when it leaves the byte.
const FieldTables& Tables() {
  static const FieldTables tables = [] {
    FieldTables t;
    int value = 1;
    for (int e = 0; e < 255; ++e) {
      t.power[e] = t.power[e + 255] = static_cast<std::uint8_t>(value);
      t.logarithm[value] = static_cast<std::uint8_t>(e);
      value <<= 1;
      if (value & 0x100) value ^= kPrimitivePolynomial;
    }
    return t;
  }();
  return tables;
}

}  // namespace

std::uint8_t GfMultiply(std::uint8_t a, std::uint8_t b) {
  if (a == 0 || b == 0) return 0;
  const FieldTables& t = Tables();
  return t.power[t.logarithm[a] + t.logarithm[b]];
}

std::uint8_t GfPower(int exponent) { return Tables().power[exponent % 255]; }

int GfLogarithm(std::uint8_t value) { return Tables().logarithm[value]; }

std::vector<std::uint8_t> GeneratorPolynomial(int degree) {
  // Multiplies out one factor (x - a^i) at a time; minus is plus in GF(2^8).
  std::vector<std::uint8_t> g{1};
  for (int i = 0; i < degree; ++i) {
    std::vector<std::uint8_t> next(g.size() + 1, 0);
    for (std::size_t k = 0; k < g.size(); ++k) {
      next[k] ^= g[k];                             // times x
      next[k + 1] ^= GfMultiply(g[k], GfPower(i));  // times a^i
    }
    g = std::move(next);
  }
  return g;
}

std::vector<std::uint8_t> ErrorCorrectionCodewords(const std::vector<std::uint8_t>& data,
                                                   int ecCount) {
  const FieldTables& t = Tables();
  // The generator's coefficients as logarithms: each step below then
  // multiplies by adding exponents. No coefficient of a generator is 0.
  const std::vector<std::uint8_t> g = GeneratorPolynomial(ecCount);
  std::vector<int> logG(g.size());
  for (std::size_t k = 0; k < g.size(); ++k) logG[k] = t.logarithm[g[k]];
  // Long division kept as a shift register of the running remainder: each
  // data codeword enters at the top, and its sum with the top remainder
  // coefficient scales the generator that is taken off.
  std::vector<std::uint8_t> remainder(ecCount + 1, 0);
  for (std::uint8_t codeword : data) {
    const std::uint8_t factor = codeword ^ remainder[0];
    std::copy(remainder.begin() + 1, remainder.end(), remainder.begin());
    remainder[ecCount] = 0;
    if (factor == 0) continue;
    const int logFactor = t.logarithm[factor];
    for (int k = 0; k < ecCount; ++k) remainder[k] ^= t.power[logG[k + 1] + logFactor];
  }
  remainder.pop_back();
  return remainder;
}

}  // namespace vc::qr
