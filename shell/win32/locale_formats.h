#pragma once
// The user's number and date formats from the Windows locale, read as the
// host's run-time library reads them when it starts.
#include "core/platform/format_settings.h"

namespace vc::win {

char UserDecimalSeparator();
TFormatSettings UserFormatSettings();

}  // namespace vc::win
