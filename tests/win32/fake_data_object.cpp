#include "tests/win32/fake_data_object.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>

namespace vc::test {

namespace {

// Gives out the formats one at a time, as a shell enumeration does.
class FormatList : public IEnumFORMATETC {
 public:
  explicit FormatList(std::vector<CLIPFORMAT> formats) : formats_(std::move(formats)) {}
  virtual ~FormatList() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IEnumFORMATETC)) {
      *object = this;
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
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
  std::vector<CLIPFORMAT> formats_;
  std::size_t next_ = 0;
  std::atomic<ULONG> references_{1};
};

// Frees the medium's memory when ReleaseStgMedium lets it go, and counts.
class MediumReleaser : public IUnknown {
 public:
  MediumReleaser(HGLOBAL memory, std::atomic<int>& counter) : memory_(memory), counter_(counter) {}
  virtual ~MediumReleaser() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown)) {
      *object = this;
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      ::GlobalFree(memory_);
      ++counter_;
      delete this;
    }
    return left;
  }

 private:
  HGLOBAL memory_;
  std::atomic<int>& counter_;
  std::atomic<ULONG> references_{1};
};

}  // namespace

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
  return Offers(format->cfFormat) && (format->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE FakeDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
  if (!format || !medium) return E_INVALIDARG;
  if (FAILED(refuseGetData)) return refuseGetData;
  if (format->cfFormat != CF_HDROP || !Offers(CF_HDROP)) return DV_E_FORMATETC;
  std::string names;
  for (const std::string& file : files_) names += file + '\0';
  names += '\0';
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size());
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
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
