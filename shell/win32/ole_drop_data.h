#pragma once
// What an OLE data object carries, as the framework's drop handler asks it:
// a drop's data object, or the clipboard's (OleGetClipboard). File names
// are read wide; virtual files and texts are read from the stream or the
// memory the source gives, bounded, without any temporary file.
#include "shell/win32/win32_api.h"
#include <ole2.h>

#include <cstdint>
#include <memory>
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
  // Every name read whole through the wide query, whatever its length.
  // Throws vc::Error when the data object refuses the data; the storage
  // medium is released on every path.
  std::vector<ui::FileName> DroppedFiles() override;
  std::vector<std::string> VirtualFileNames() override;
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

  IDataObject* data_;  // not owned
  bool enumerated_ = false;
  std::vector<std::uint32_t> formats_;
};

// The clipboard's data object (OleGetClipboard), asked as a drop is and
// released with the result; none when the clipboard cannot be opened.
std::unique_ptr<ui::DropData> ClipboardDropData();

}  // namespace vc::win
