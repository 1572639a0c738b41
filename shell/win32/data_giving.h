#pragma once
// Giving a file out without writing it: a data object of our own that
// offers one virtual file ("FileGroupDescriptorW" with "FileContents" at
// index 0), the same bytes under a named format ("text/vcard") and as
// Unicode text, and the drop source that drags it. Every format is given as
// a global memory block, which is what mail programs, the desktop and
// editors take.
#include "shell/win32/win32_api.h"

#include <ole2.h>

#include "core/ui/data_giver.h"

namespace vc::win {

// A new data object of the offer, with one reference for the caller.
IDataObject* NewFileOfferDataObject(const ui::FileOffer& offer);
// A new drop source (one reference): drops when the left button comes up,
// cancels on Escape.
IDropSource* NewButtonDropSource();

}  // namespace vc::win
