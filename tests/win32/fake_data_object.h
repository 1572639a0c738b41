#pragma once
// A data object as the shell or a mail program offers one for a drag or
// the clipboard: a list of formats; for CF_HDROP a DROPFILES block with the
// file names; and any further format with bytes of its own, in global
// memory or as a stream (virtual files, texts, pictures). It counts how
// often its storage medium is released. Lives on the stack: reference
// counting does not free it.
#include "shell/win32/win32_api.h"
#include <ole2.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vc::test {

class FakeDataObject : public IDataObject {
 public:
  FakeDataObject(std::vector<CLIPFORMAT> formats, std::vector<std::string> files)
      : formats_(std::move(formats)), files_(std::move(files)) {}

  // GetData answers with this instead of the data when it is set.
  HRESULT refuseGetData = S_OK;
  // CF_HDROP carries the names (UTF-8) in UTF-16, as the shell does.
  bool wideNames = false;
  // Offers the format (enumerated after the others) with these bytes for
  // the index (lindex; -1 for a format of one piece), as global memory or
  // as a stream.
  void Offer(CLIPFORMAT format, std::string bytes, DWORD tymed = TYMED_HGLOBAL, LONG index = -1);
  // Offers the piece as a stream that says it holds 2 GB and gives zero
  // bytes without end; counts how many of them were read.
  void OfferHugeStream(CLIPFORMAT format, LONG index);
  // Offers the piece as a stream that gives these bytes but reports
  // `overclaim` bytes more than it gave with every read.
  void OfferLyingStream(CLIPFORMAT format, std::string bytes, ULONG overclaim, LONG index);
  std::atomic<std::uint64_t> hugeBytesRead{0};
  // The medium carries a releaser, so that ReleaseStgMedium can be counted
  // (same thread only: a releaser does not cross threads).
  bool countReleases = true;
  std::atomic<int> released{0};

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out) out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override;
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 private:
  bool Offers(CLIPFORMAT format) const;
  std::vector<CLIPFORMAT> formats_;
  std::vector<std::string> files_;
  struct Piece {
    std::string bytes;
    DWORD tymed;
    bool huge;
    ULONG overclaim = 0;
  };
  std::map<std::pair<CLIPFORMAT, LONG>, Piece> pieces_;
};

// A FILEGROUPDESCRIPTORW block naming the files (UTF-8 names); with
// sizes, each descriptor declares its file's size (FD_FILESIZE).
std::string FileGroupDescriptorW(const std::vector<std::string>& names,
                                 const std::vector<std::uint64_t>& sizes = {});

}  // namespace vc::test
