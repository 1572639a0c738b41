#pragma once
// What an OLE drop carries, as the framework's drop handler asks it: the
// formats the data object offers, and the files of its CF_HDROP entry.
#include "shell/win32/win32_api.h"
#include <ole2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/drop_target.h"

namespace vc::win {

class OleDropData : public ui::DropData {
 public:
  explicit OleDropData(IDataObject& data) : data_(&data) {}

  // In the order the data object enumerates them (direction get); empty
  // when it cannot enumerate.
  std::vector<std::uint32_t> Formats() override;
  bool QueryGetData(std::uint32_t format) override;
  // Every name is read into a buffer of MAX_PATH (260) characters, as the
  // shell's ANSI query gives it. Throws vc::Error when the data object
  // refuses the data; the storage medium is released on every path.
  std::vector<std::string> DroppedFiles() override;

 private:
  IDataObject* data_;  // not owned
};

}  // namespace vc::win
