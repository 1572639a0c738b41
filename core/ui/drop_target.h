#pragma once
// What a drag, a drop or the clipboard carries, as a form's handler asks it,
// and the handler itself. The Win32 side wraps IDataObject and IDropTarget
// around these (a drop and the clipboard alike); the headless side feeds
// them from a script.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vc::ui {

constexpr std::uint32_t kDropEffectNone = 0;  // DROPEFFECT_NONE
constexpr std::uint32_t kDropEffectCopy = 1;  // DROPEFFECT_COPY

// The kinds of data a source may offer that the module reads. The shell
// maps each to the system's formats.
enum class DropFormat {
  Files,         // a file list (CF_HDROP)
  VirtualFiles,  // "FileGroupDescriptorW", else "FileGroupDescriptor", with "FileContents"
  CardText,      // the registered "text/vcard", else "text/x-vcard": bytes as given
  UnicodeText,   // CF_UNICODETEXT
  AnsiText,      // CF_TEXT
};

// A file named by a drop, the clipboard or the file dialog: as the user is
// shown it (ANSI; a character the code page lacks shows as its best fit or
// '?'), and its full name in UTF-16, by which it is opened, so that a name
// in any script opens.
struct FileName {
  std::string shown;
  std::u16string path;
};

class DropData {
 public:
  virtual ~DropData() = default;
  virtual bool Offers(DropFormat format) = 0;
  // The files of the file list, in order. Throws vc::Error when the source
  // refuses the data.
  virtual std::vector<FileName> DroppedFiles() = 0;
  // The names of the virtual files as shown, in the order of their
  // descriptors (the index of each one's contents). Throws vc::Error when
  // the source refuses the descriptors.
  virtual std::vector<std::string> VirtualFileNames() = 0;
  // The first `count` bytes of virtual file `index` (fewer when it is
  // shorter), whatever its size. Throws vc::Error as VirtualFileContents.
  virtual std::string VirtualFileStart(std::size_t index, std::size_t count) = 0;
  // The whole contents of virtual file `index`. Throws vc::Error when they
  // cannot be read, are no stream or memory (an IStorage, such as a mail
  // item), or hold more than `limit` bytes: such contents are read no
  // further than that, and not at all when the source tells their size.
  virtual std::string VirtualFileContents(std::size_t index, std::size_t limit) = 0;
  // The text of one of the three text formats, as the bytes of a card
  // file: UnicodeText as UTF-16 little-endian after the mark FF FE, the
  // others as given; each up to its first NUL character. Throws vc::Error
  // when the source refuses the data or it holds more than `limit` bytes.
  virtual std::string Text(DropFormat format, std::size_t limit) = 0;
};

class DropTarget {
 public:
  virtual ~DropTarget() = default;
  // The effect shown while the data is dragged over the form (asked once
  // as the drag enters). Never throws.
  virtual std::uint32_t DragEffect(DropData&) { return kDropEffectCopy; }
  // Never throws: a drop notification must not end in an error.
  virtual void Drop(DropData& data) = 0;
};

// A window system that hands out the clipboard as drop data, so that a
// paste takes what a drop would take (the Win32 one and the headless one).
// Asked for by a cast of the current window system: one without a
// clipboard needs nothing.
class ClipboardSource {
 public:
  virtual ~ClipboardSource() = default;
  // What the clipboard holds; none when it cannot be opened.
  virtual std::unique_ptr<DropData> ClipboardData() = 0;
};

}  // namespace vc::ui
