#pragma once
// What an OLE data object carries, as the framework's drop handler asks it:
// a drop's data object, or the clipboard's (OleGetClipboard). File names
// are read wide; virtual files and texts are read from the stream or the
// memory the source gives, bounded, without any temporary file.
#include "shell/win32/win32_api.h"
#include <ole2.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/drop_target.h"

namespace vc::win {

class OleDropData : public ui::DropData {
 public:
  // Not owned: the data object must outlive this.
  explicit OleDropData(IDataObject& data) : data_(&data) {}

  // A format counts as offered when the data object enumerates it (the
  // shell's own objects, mail programs) or, failing that, confirms it.
  bool Offers(ui::DropFormat format) override;
  // Every name read whole through the wide query, whatever its length; a
  // list whose names do not end inside its block holds no files (the query
  // would read outside it). Throws vc::Error when the data object refuses
  // the data; the storage medium is released on every path.
  std::vector<ui::FileName> DroppedFiles() override;
  std::vector<std::string> VirtualFileNames() override;
  // Both read no further than the size a descriptor declares (FD_FILESIZE),
  // whatever the memory or the stream holds; a stream that reports more
  // bytes than it was asked for cannot be read (vc::Error).
  std::string VirtualFileStart(std::size_t index, std::size_t count) override;
  std::string VirtualFileContents(std::size_t index, std::size_t limit) override;
  std::string Text(ui::DropFormat format, std::size_t limit) override;

  // The formats as the data object enumerates them (direction get); empty
  // when it cannot enumerate.
  std::vector<std::uint32_t> Formats();

 private:
  bool OffersFormat(std::uint32_t format);
  // Up to `limit` bytes of the FileContents of `index`; `refuseLonger`
  // throws for longer contents instead of cutting them.
  std::string ReadContents(std::size_t index, std::size_t limit, bool refuseLonger);
  // The virtual files' names and declared sizes, read once.
  struct Descriptors {
    std::vector<std::string> names;
    std::vector<std::optional<std::uint64_t>> sizes;
  };
  const Descriptors& VirtualFiles();

  IDataObject* data_;  // not owned
  std::optional<Descriptors> descriptors_;
  bool enumerated_ = false;
  std::vector<std::uint32_t> formats_;
};

// The clipboard's data object (OleGetClipboard), asked as a drop is and
// released with the result; none when the clipboard cannot be opened.
std::unique_ptr<ui::DropData> ClipboardDropData();

}  // namespace vc::win
