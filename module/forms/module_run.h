#pragma once
// One exchange with the host, as the exported entry runs it: create the
// module window, open the map, show the window modally, close the map and
// free the window in every case. Never throws: an error is shown in the
// plain message dialog of the window system in use.

namespace vc {

int RunCalcModule(const char* mapName) noexcept;

}  // namespace vc
