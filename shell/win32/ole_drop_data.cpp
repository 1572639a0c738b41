#include "shell/win32/ole_drop_data.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/base/error.h"
#include "core/base/scope_exit.h"
#include "core/platform/platform.h"
#include "core/ui/drop_files_block.h"
#include "core/ui/file_group_descriptor.h"

namespace vc::win {

namespace {

// The registered formats: the names are the system's and the mail
// programs', so they are registered, not assumed.
std::uint32_t Registered(const wchar_t* name) { return ::RegisterClipboardFormatW(name); }
std::uint32_t FileGroupDescriptorW() { return Registered(L"FileGroupDescriptorW"); }
std::uint32_t FileGroupDescriptorA() { return Registered(L"FileGroupDescriptor"); }
std::uint32_t FileContents() { return Registered(L"FileContents"); }
std::uint32_t VCardText() { return Registered(L"text/vcard"); }
std::uint32_t XVCardText() { return Registered(L"text/x-vcard"); }

FORMATETC FormatOf(std::uint32_t format, LONG index = -1, DWORD tymed = TYMED_HGLOBAL) {
  return FORMATETC{CLIPFORMAT(format), nullptr, DVASPECT_CONTENT, index, tymed};
}

// The system's text for an OLE result, as the GUI library words its OLE
// errors.
std::string OleErrorText(HRESULT result) {
  char buffer[512] = {};
  DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             DWORD(result), 0, buffer, sizeof buffer, nullptr);
  std::string text(buffer, n);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  if (text.empty()) {
    char code[32];
    std::snprintf(code, sizeof code, "OLE error %.8lX", static_cast<unsigned long>(result));
    text = code;
  }
  return text;
}

// The medium of a GetData call, released on every path.
class Medium {
 public:
  Medium(IDataObject& data, FORMATETC format) {
    const HRESULT result = data.GetData(&format, &medium_);
    if (FAILED(result)) throw Error(OleErrorText(result));
    got_ = true;
  }
  ~Medium() {
    if (got_) ::ReleaseStgMedium(&medium_);
  }
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;
  const STGMEDIUM& Get() const { return medium_; }

 private:
  STGMEDIUM medium_{};
  bool got_ = false;
};

// The bytes of global memory, no more than `limit` of them (`refuseLonger`:
// longer memory is an error).
std::string GlobalBytes(HGLOBAL memory, std::size_t limit, bool refuseLonger) {
  if (!memory) throw Error("The data holds no memory.");
  const SIZE_T size = ::GlobalSize(memory);
  if (refuseLonger && size > limit) throw Error("The data is too large.");
  const void* bytes = ::GlobalLock(memory);
  if (!bytes) throw Error("The data's memory cannot be read.");
  auto unlock = ScopeExit([memory] { ::GlobalUnlock(memory); });
  return std::string(static_cast<const char*>(bytes), std::min<std::size_t>(size, limit));
}

std::string StreamBytes(IStream* stream, std::size_t limit, bool refuseLonger) {
  if (!stream) throw Error("The data holds no stream.");
  STATSTG stat{};
  // A source that tells the size is refused before a byte is read.
  if (refuseLonger && SUCCEEDED(stream->Stat(&stat, STATFLAG_NONAME)) &&
      stat.cbSize.QuadPart > limit)
    throw Error("The data is too large.");
  LARGE_INTEGER start{};
  stream->Seek(start, STREAM_SEEK_SET, nullptr);  // where it cannot, it starts where it is
  std::string bytes;
  char chunk[65536];
  while (bytes.size() <= limit) {
    ULONG got = 0;
    const ULONG wanted = ULONG(std::min<std::size_t>(sizeof chunk, limit + 1 - bytes.size()));
    const HRESULT result = stream->Read(chunk, wanted, &got);
    if (FAILED(result)) throw Error(OleErrorText(result));
    // Believed, more than asked would copy what lies behind the chunk (this
    // stack) into the card.
    if (got > wanted) throw Error("The stream reports more bytes than were asked for.");
    bytes.append(chunk, got);
    if (got == 0 || result == S_FALSE) break;
  }
  if (bytes.size() > limit) {
    if (refuseLonger) throw Error("The data is too large.");
    bytes.resize(limit);
  }
  return bytes;
}

// Room for the descriptors of some 28,000 files: more are never dragged.
constexpr std::size_t kMaxDescriptorBytes = std::size_t(16) << 20;

// Whether the file list in the memory is whole (drop_files_block.h): any
// program can put a list on the clipboard whose names lie outside it, and
// the system's query would read them there.
bool FileListIsWhole(HGLOBAL memory) {
  const SIZE_T size = ::GlobalSize(memory);
  const void* bytes = ::GlobalLock(memory);
  if (!bytes) return false;
  auto unlock = ScopeExit([memory] { ::GlobalUnlock(memory); });
  return ui::DropFilesListIsWhole(std::string_view(static_cast<const char*>(bytes), size));
}

}  // namespace

std::vector<std::uint32_t> OleDropData::Formats() {
  if (enumerated_) return formats_;
  enumerated_ = true;
  IEnumFORMATETC* enumerator = nullptr;
  if (FAILED(data_->EnumFormatEtc(DATADIR_GET, &enumerator)) || !enumerator) return formats_;
  auto release = ScopeExit([enumerator] { enumerator->Release(); });
  FORMATETC entry{};
  ULONG fetched = 0;
  // A source that never says "no more" must not hold the drop forever.
  for (int i = 0; i < 1000 && enumerator->Next(1, &entry, &fetched) == S_OK && fetched == 1; ++i) {
    formats_.push_back(entry.cfFormat);
    if (entry.ptd) ::CoTaskMemFree(entry.ptd);
    entry = FORMATETC{};
  }
  return formats_;
}

bool OleDropData::OffersFormat(std::uint32_t format) {
  const std::vector<std::uint32_t> formats = Formats();
  if (std::find(formats.begin(), formats.end(), format) != formats.end()) return true;
  FORMATETC wanted = FormatOf(format, -1, TYMED_HGLOBAL | TYMED_ISTREAM);
  return data_->QueryGetData(&wanted) == S_OK;
}

bool OleDropData::Offers(ui::DropFormat format) {
  switch (format) {
    case ui::DropFormat::Files: return OffersFormat(CF_HDROP);
    case ui::DropFormat::VirtualFiles:
      return (OffersFormat(FileGroupDescriptorW()) || OffersFormat(FileGroupDescriptorA())) &&
             OffersFormat(FileContents());
    case ui::DropFormat::CardText: return OffersFormat(VCardText()) || OffersFormat(XVCardText());
    case ui::DropFormat::UnicodeText: return OffersFormat(CF_UNICODETEXT);
    case ui::DropFormat::AnsiText: return OffersFormat(CF_TEXT);
  }
  return false;
}

std::vector<ui::FileName> OleDropData::DroppedFiles() {
  Medium medium(*data_, FormatOf(CF_HDROP));
  std::vector<ui::FileName> files;
  auto drop = static_cast<HDROP>(medium.Get().hGlobal);
  if (medium.Get().tymed != TYMED_HGLOBAL || !drop || !FileListIsWhole(drop)) return files;
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = ::DragQueryFileW(drop, i, nullptr, 0);
    std::wstring name(std::size_t(length) + 1, L'\0');
    name.resize(::DragQueryFileW(drop, i, &name[0], length + 1));
    const std::u16string path(name.begin(), name.end());
    files.push_back(ui::FileName{CurrentPlatform().WideToAnsi(path), path});
  }
  return files;
}

const OleDropData::Descriptors& OleDropData::VirtualFiles() {
  if (descriptors_) return *descriptors_;
  const bool wide = OffersFormat(FileGroupDescriptorW());
  Medium medium(*data_, FormatOf(wide ? FileGroupDescriptorW() : FileGroupDescriptorA()));
  if (medium.Get().tymed != TYMED_HGLOBAL) throw Error("The file descriptors hold no memory.");
  const std::string block = GlobalBytes(medium.Get().hGlobal, kMaxDescriptorBytes, false);
  Descriptors descriptors;
  for (const std::u16string& name : ui::FileGroupDescriptorNames(block, wide))
    descriptors.names.push_back(CurrentPlatform().WideToAnsi(name));
  descriptors.sizes = ui::FileGroupDescriptorSizes(block, wide);
  descriptors_ = std::move(descriptors);
  return *descriptors_;
}

std::vector<std::string> OleDropData::VirtualFileNames() { return VirtualFiles().names; }

std::string OleDropData::ReadContents(std::size_t index, std::size_t limit, bool refuseLonger) {
  // The system may round a block up, and a stream may go on: where the
  // descriptor declares the size, the file ends there.
  std::optional<std::uint64_t> declared;
  try {
    const Descriptors& files = VirtualFiles();
    if (index < files.sizes.size()) declared = files.sizes[index];
  } catch (const Error&) {
    // Without descriptors there is no declared size to keep to.
  }
  if (declared && *declared > limit && refuseLonger) throw Error("The data is too large.");
  if (declared && *declared <= limit) {
    limit = std::size_t(*declared);
    refuseLonger = false;
  }
  // Whatever the source gives of the two; an IStorage is no card.
  Medium medium(*data_, FormatOf(FileContents(), LONG(index), TYMED_ISTREAM | TYMED_HGLOBAL));
  switch (medium.Get().tymed) {
    case TYMED_ISTREAM: return StreamBytes(medium.Get().pstm, limit, refuseLonger);
    case TYMED_HGLOBAL: return GlobalBytes(medium.Get().hGlobal, limit, refuseLonger);
    default: throw Error("The file's contents are neither a stream nor memory.");
  }
}

std::string OleDropData::VirtualFileStart(std::size_t index, std::size_t count) {
  return ReadContents(index, count, false);
}

std::string OleDropData::VirtualFileContents(std::size_t index, std::size_t limit) {
  return ReadContents(index, limit, true);
}

std::string OleDropData::Text(ui::DropFormat format, std::size_t limit) {
  std::uint32_t clipboardFormat = CF_TEXT;
  if (format == ui::DropFormat::UnicodeText) clipboardFormat = CF_UNICODETEXT;
  if (format == ui::DropFormat::CardText)
    clipboardFormat = OffersFormat(VCardText()) ? VCardText() : XVCardText();
  Medium medium(*data_, FormatOf(clipboardFormat, -1, TYMED_HGLOBAL | TYMED_ISTREAM));
  const bool unicode = format == ui::DropFormat::UnicodeText;
  std::string bytes;
  if (medium.Get().tymed == TYMED_ISTREAM)
    bytes = StreamBytes(medium.Get().pstm, limit, true);
  else if (medium.Get().tymed == TYMED_HGLOBAL)
    bytes = GlobalBytes(medium.Get().hGlobal, limit, true);
  else
    throw Error("The text is neither a stream nor memory.");
  if (!unicode) return bytes.substr(0, bytes.find('\0'));
  std::size_t end = 0;
  while (end + 1 < bytes.size() && (bytes[end] || bytes[end + 1])) end += 2;
  return "\xFF\xFE" + bytes.substr(0, end);
}

namespace {

// The clipboard's data object, released with the wrapper.
class ClipboardData : public OleDropData {
 public:
  explicit ClipboardData(IDataObject* data) : OleDropData(*data), owned_(data) {}
  ~ClipboardData() override { owned_->Release(); }
  ClipboardData(const ClipboardData&) = delete;
  ClipboardData& operator=(const ClipboardData&) = delete;

 private:
  IDataObject* owned_;
};

}  // namespace

std::unique_ptr<ui::DropData> ClipboardDropData() {
  IDataObject* data = nullptr;
  if (FAILED(::OleGetClipboard(&data)) || !data) return nullptr;
  return std::make_unique<ClipboardData>(data);
}

}  // namespace vc::win
