#pragma once
// The user's number and date formats as the POSIX stand-in reports them.
#include "core/platform/format_settings.h"

namespace vc {

char PosixDecimalSeparator();
TFormatSettings PosixFormatSettings();

}  // namespace vc
