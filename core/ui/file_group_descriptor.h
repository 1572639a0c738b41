#pragma once
// The names in a file group descriptor, the block by which a mail program
// or an address book describes the files it drags without having them on
// disk ("FileGroupDescriptorW", "FileGroupDescriptor").
#include <cstddef>
#include <cstdint>
#include <optional>

#include <string>
#include <string_view>
#include <vector>

namespace vc::ui {

// The block: a 32-bit little-endian count, then one descriptor per file,
// 592 bytes wide or 332 bytes ANSI, whose name of 260 characters starts at
// byte 72. The names in UTF-16 (ANSI names through the code page), each up
// to its first NUL. A count larger than the bytes hold is cut to what they
// hold; never throws on bad bytes.
std::vector<std::u16string> FileGroupDescriptorNames(std::string_view block, bool wide);

// The sizes the same descriptors declare, one per name: a size where the
// descriptor's flags say it holds one (FD_FILESIZE, 0x40; the high 32 bits
// at byte 64, the low ones at 68), else nullopt. A source may hand the
// contents in a block rounded up, or a stream that goes on: no more than
// the declared size is the file.
std::vector<std::optional<std::uint64_t>> FileGroupDescriptorSizes(std::string_view block, bool wide);

// The wide block of one virtual file, as the module offers a card it gives
// out: its name (cut to 259 characters), its size, attributes "normal" and
// the flags that say both are there.
std::string OneFileGroupDescriptorW(const std::u16string& name, std::uint64_t size);

}  // namespace vc::ui
