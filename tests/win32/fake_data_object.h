#pragma once
// A data object as the shell offers one for a drag: a list of formats,
// and for CF_HDROP a DROPFILES block with the file names. It counts how
// often its storage medium is released. Lives on the stack: reference
// counting does not free it.
#include "shell/win32/win32_api.h"
#include <ole2.h>

#include <atomic>
#include <string>
#include <vector>

namespace vc::test {

class FakeDataObject : public IDataObject {
 public:
  FakeDataObject(std::vector<CLIPFORMAT> formats, std::vector<std::string> files)
      : formats_(std::move(formats)), files_(std::move(files)) {}

  // GetData answers with this instead of the data when it is set.
  HRESULT refuseGetData = S_OK;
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
};

}  // namespace vc::test
