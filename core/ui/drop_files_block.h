#pragma once
// The file list a drop or the clipboard carries (CF_HDROP): a DROPFILES
// block, 20 bytes (the offset of the names, a point, two flags) followed
// somewhere inside the block by the names, each ended by a NUL, the list
// ended by one more NUL; 16-bit characters when the wide flag is set.
// Any program can put such a block on the clipboard, so it is checked
// before the system's query (which trusts it) reads a byte of it.
#include <string_view>

namespace vc::ui {

// True when the block is at least a DROPFILES header long, the offset of
// its names lies inside it, past the header, and the list of names ends
// (its closing NUL character) inside it. Never throws; reads no byte
// outside the block.
bool DropFilesListIsWhole(std::string_view block);

}  // namespace vc::ui
