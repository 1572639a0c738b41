#include "tests/win32/fake_data_object.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "shell/win32/com_object.h"

#include <algorithm>
#include <cstring>

namespace vc::test {

namespace {

// Gives out the formats one at a time, as a shell enumeration does.
class FormatList final : public win::ComObject<IEnumFORMATETC> {
 public:
  explicit FormatList(std::vector<CLIPFORMAT> formats) : formats_(std::move(formats)) {}

  HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* out, ULONG* fetched) override {
    ULONG given = 0;
    for (; given < count && next_ < formats_.size(); ++given, ++next_)
      out[given] = FORMATETC{formats_[next_], nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    next_ = std::min<std::size_t>(formats_.size(), next_ + count);
    return next_ < formats_.size() ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** out) override {
    auto* copy = new FormatList(formats_);
    copy->next_ = next_;
    *out = copy;
    return S_OK;
  }

 private:
  bool Answers(REFIID iid) const override { return IsEqualIID(iid, IID_IEnumFORMATETC); }

  std::vector<CLIPFORMAT> formats_;
  std::size_t next_ = 0;
};

// Frees the medium's memory when ReleaseStgMedium lets it go, and counts.
class MediumReleaser final : public win::ComObject<IUnknown> {
 public:
  MediumReleaser(HGLOBAL memory, std::atomic<int>& counter) : memory_(memory), counter_(counter) {}
  ~MediumReleaser() override {
    ::GlobalFree(memory_);
    ++counter_;
  }

 private:
  bool Answers(REFIID) const override { return false; }

  HGLOBAL memory_;
  std::atomic<int>& counter_;
};

// What the test streams share: read-only, no locking, no copies; each says
// how it reads, seeks and tells its size.
class ReadOnlyStream : public win::ComObject<IStream> {
 public:
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

 private:
  bool Answers(REFIID iid) const override {
    return IsEqualIID(iid, IID_IStream) || IsEqualIID(iid, IID_ISequentialStream);
  }
};

// A stream that says it holds 2 GB and gives zeros for as long as it is read.
class HugeStream final : public ReadOnlyStream {
 public:
  explicit HugeStream(std::atomic<std::uint64_t>& read) : read_(read) {}
  HRESULT STDMETHODCALLTYPE Read(void* out, ULONG count, ULONG* got) override {
    std::memset(out, 0, count);
    read_ += count;
    if (got) *got = count;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER* at) override {
    if (at) at->QuadPart = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override {
    *stat = STATSTG{};
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = 2ull << 30;
    return S_OK;
  }

 private:
  std::atomic<std::uint64_t>& read_;
};

// A stream over bytes that reports more bytes than it gave: a broken or
// hostile source.
class LyingStream final : public ReadOnlyStream {
 public:
  LyingStream(std::string bytes, ULONG overclaim) : bytes_(std::move(bytes)), overclaim_(overclaim) {}
  HRESULT STDMETHODCALLTYPE Read(void* out, ULONG count, ULONG* got) override {
    const std::size_t given = std::min<std::size_t>(count, bytes_.size() - at_);
    std::memcpy(out, bytes_.data() + at_, given);
    at_ += given;
    if (got) *got = ULONG(given) + overclaim_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER* position) override {
    at_ = 0;
    if (position) position->QuadPart = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
  ULONG overclaim_;
};

std::u16string Utf16(const std::string& utf8) {
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(std::size_t(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &wide[0], n);
  return std::u16string(wide.begin(), wide.end());
}

HGLOBAL GlobalCopy(const void* bytes, std::size_t size) {
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size ? size : 1);
  std::memcpy(::GlobalLock(memory), bytes, size);
  ::GlobalUnlock(memory);
  return memory;
}

}  // namespace

std::string FileGroupDescriptorW(const std::vector<std::string>& names,
                                 const std::vector<std::uint64_t>& sizes) {
  std::string block(sizeof(UINT) + names.size() * sizeof(FILEDESCRIPTORW), '\0');
  const UINT count = UINT(names.size());
  std::memcpy(&block[0], &count, sizeof count);
  for (std::size_t i = 0; i < names.size(); ++i) {
    FILEDESCRIPTORW descriptor{};
    const std::u16string name = Utf16(names[i]);
    name.copy(reinterpret_cast<char16_t*>(descriptor.cFileName), MAX_PATH - 1);
    if (i < sizes.size()) {
      descriptor.dwFlags = FD_FILESIZE;
      descriptor.nFileSizeHigh = DWORD(sizes[i] >> 32);
      descriptor.nFileSizeLow = DWORD(sizes[i]);
    }
    std::memcpy(&block[sizeof(UINT) + i * sizeof descriptor], &descriptor, sizeof descriptor);
  }
  return block;
}

void FakeDataObject::Offer(CLIPFORMAT format, std::string bytes, DWORD tymed, LONG index) {
  if (!Offers(format)) formats_.push_back(format);
  pieces_[{format, index}] = Piece{std::move(bytes), tymed, false};
}

void FakeDataObject::OfferHugeStream(CLIPFORMAT format, LONG index) {
  if (!Offers(format)) formats_.push_back(format);
  pieces_[{format, index}] = Piece{{}, TYMED_ISTREAM, true};
}

void FakeDataObject::OfferLyingStream(CLIPFORMAT format, std::string bytes, ULONG overclaim,
                                      LONG index) {
  if (!Offers(format)) formats_.push_back(format);
  pieces_[{format, index}] = Piece{std::move(bytes), TYMED_ISTREAM, false, overclaim};
}

HRESULT STDMETHODCALLTYPE FakeDataObject::QueryInterface(REFIID iid, void** object) {
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
    *object = static_cast<IDataObject*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

bool FakeDataObject::Offers(CLIPFORMAT format) const {
  return std::find(formats_.begin(), formats_.end(), format) != formats_.end();
}

HRESULT STDMETHODCALLTYPE FakeDataObject::QueryGetData(FORMATETC* format) {
  if (!format) return E_INVALIDARG;
  return Offers(format->cfFormat) && (format->tymed & (TYMED_HGLOBAL | TYMED_ISTREAM)) ? S_OK
                                                                                   : DV_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE FakeDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
  if (!format || !medium) return E_INVALIDARG;
  if (FAILED(refuseGetData)) return refuseGetData;
  auto piece = pieces_.find({format->cfFormat, format->lindex});
  if (piece != pieces_.end()) {
    if (!(format->tymed & piece->second.tymed)) return DV_E_TYMED;
    *medium = STGMEDIUM{};
    if (piece->second.huge) {
      medium->tymed = TYMED_ISTREAM;
      medium->pstm = new HugeStream(hugeBytesRead);
    } else if (piece->second.overclaim) {
      medium->tymed = TYMED_ISTREAM;
      medium->pstm = new LyingStream(piece->second.bytes, piece->second.overclaim);
    } else if (piece->second.tymed == TYMED_ISTREAM) {
      medium->tymed = TYMED_ISTREAM;
      medium->pstm = ::SHCreateMemStream(reinterpret_cast<const BYTE*>(piece->second.bytes.data()),
                                         UINT(piece->second.bytes.size()));
    } else {
      medium->tymed = TYMED_HGLOBAL;
      medium->hGlobal = GlobalCopy(piece->second.bytes.data(), piece->second.bytes.size());
    }
    return S_OK;
  }
  if (format->cfFormat != CF_HDROP || !Offers(CF_HDROP)) return DV_E_FORMATETC;
  std::string names;
  for (const std::string& file : files_) {
    if (wideNames) {
      const std::u16string wide = Utf16(file) + u'\0';
      names.append(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    } else {
      names += file + '\0';
    }
  }
  names.append(wideNames ? 2 : 1, '\0');
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size());
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = wideNames;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size());
  ::GlobalUnlock(memory);
  medium->tymed = TYMED_HGLOBAL;
  medium->hGlobal = memory;
  medium->pUnkForRelease = countReleases ? new MediumReleaser(memory, released) : nullptr;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) {
  if (!out) return E_INVALIDARG;
  if (direction != DATADIR_GET) return E_NOTIMPL;
  *out = new FormatList(formats_);
  return S_OK;
}

}  // namespace vc::test
