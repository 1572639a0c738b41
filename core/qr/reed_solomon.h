#pragma once
// Reed-Solomon error correction over GF(256) as QR codes use it (ISO/IEC
// 18004:2015, 7.5.2 and Annex A): the field is built on the primitive
// polynomial x^8 + x^4 + x^3 + x^2 + 1, and the generator polynomial of n
// error correction codewords is (x - a^0)(x - a^1)...(x - a^(n-1)).
#include <cstdint>
#include <vector>

namespace vc::qr {

// The product of two field elements.
std::uint8_t GfMultiply(std::uint8_t a, std::uint8_t b);

// a^exponent for any exponent >= 0 (the powers repeat after 255).
std::uint8_t GfPower(int exponent);

// The exponent e (0 to 254) with a^e == value; value must not be 0.
int GfLogarithm(std::uint8_t value);

// The generator polynomial of `degree` codewords (1 to 255), highest power
// first, its leading coefficient 1 included: degree + 1 coefficients.
std::vector<std::uint8_t> GeneratorPolynomial(int degree);

// The `ecCount` error correction codewords of one block: the remainder of
// the data (as a polynomial, first codeword highest) times x^ecCount,
// divided by the generator polynomial.
std::vector<std::uint8_t> ErrorCorrectionCodewords(const std::vector<std::uint8_t>& data,
                                                   int ecCount);

}  // namespace vc::qr
