#pragma once
// A QR code as a picture file and as text, for the window, the tools and the
// tests.
#include <string>

#include "core/qr/qr_code.h"

namespace vc::qr {

// The bytes of a PNG file of the symbol: 1 bit grey, black modules on white,
// each module `modulePixels` square pixels, with `quietZoneModules` light
// modules on every side (the standard asks for at least 4). The side in
// pixels is (Size() + 2 * quietZoneModules) * modulePixels. Throws vc::Error
// when modulePixels is below 1, quietZoneModules below 0, or the side would
// pass 8192 pixels.
std::string QrPng(const QrCode& code, int modulePixels, int quietZoneModules = 4);

// The modules as text: Size() lines of Size() characters, row by row from
// the top, "#" for dark and "." for light, each line ended by "\n". The
// quiet zone is not written: the text is the symbol itself, one character
// a module, so that Dark(x, y) is line y's character x.
std::string QrModulesText(const QrCode& code);

}  // namespace vc::qr
