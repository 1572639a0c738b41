#pragma once
// Keeping the windows painted while the thread waits for something else.

namespace vc::win {

// Dispatches the paint messages pending for the windows of this thread (the
// module's forms and their controls), and only those: clicks and keys stay
// queued for the modal loop. A quit message met on the way is posted again
// and ends the work.
void ProcessPaintMessages();

}  // namespace vc::win
