#pragma once
// Files dropped onto a form: what the drop carries, as the form's handler
// asks it, and the handler itself. The Win32 side wraps IDataObject and
// IDropTarget around these; the headless side feeds them from a script.
#include <cstdint>
#include <string>
#include <vector>

namespace vc::ui {

constexpr std::uint32_t kClipboardFormatHDrop = 15;  // CF_HDROP
constexpr std::uint32_t kDropEffectCopy = 1;         // DROPEFFECT_COPY

class DropData {
 public:
  virtual ~DropData() = default;
  // Clipboard formats in the order the source enumerates them (direction get).
  virtual std::vector<std::uint32_t> Formats() = 0;
  virtual bool QueryGetData(std::uint32_t format) = 0;
  // The dropped file names of the CF_HDROP entry, in order; throws
  // vc::Error when the source fails to give the data.
  virtual std::vector<std::string> DroppedFiles() = 0;
};

class DropTarget {
 public:
  virtual ~DropTarget() = default;
  // The effect shown while something is dragged over the form.
  virtual std::uint32_t DragEffect() { return kDropEffectCopy; }
  // Never throws: a drop notification must not end in an error.
  virtual void Drop(DropData& data) = 0;
};

}  // namespace vc::ui
