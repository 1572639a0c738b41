#pragma once
// Misuse of the grid's indexes and sizes by code (never by stream bytes).
#include "core/base/error.h"

namespace vc {

class EInvalidGridOperation : public Error {
  using Error::Error;
};

constexpr const char* kGridIndexOutOfRange = "Gitterindex außerhalb des zulässigen Bereichs";
constexpr const char* kGridTooLarge = "Gitter zu groß für Operation";

}  // namespace vc
