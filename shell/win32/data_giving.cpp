/*
 * Offers one file's bytes to other programs over the clipboard or by dragging, without writing the
 * file. FileOfferDataObject builds its list of formats once in the constructor, each a FORMATETC
 * paired with its own copy of the bytes, and GetData hands out a fresh global memory block for
 * each request. ButtonDropSource ends a drag when the left button comes up or Escape is pressed.
 * CopyToClipboard places the object on the clipboard and flushes it at once, while DragOut runs a
 * modal DoDragDrop that allows only copying. Both drop their creation reference on every return
 * path.
 */
#include "shell/win32/data_giving.h"

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/base/scope_exit.h"
#include "core/platform/platform.h"
#include "core/ui/file_group_descriptor.h"
#include "shell/win32/com_object.h"
#include "shell/win32/dialogs.h"
#include "shell/win32/dialogs.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

// Registering a name that already exists gives back the same number, so calling this on every
// construction yields the ids the receiving programs look up.
CLIPFORMAT Registered(const wchar_t* name) { return CLIPFORMAT(::RegisterClipboardFormatW(name)); }

HGLOBAL GlobalCopy(const void* bytes, std::size_t size) {
  // At least one byte is asked for, so an empty piece still gives the receiver a block it can
  // lock; with size zero nothing is copied into it.
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
  if (!block) return nullptr;
  if (void* to = ::GlobalLock(block)) {
    if (size) std::memcpy(to, bytes, size);
    ::GlobalUnlock(block);
    return block;
  }
  ::GlobalFree(block);
  return nullptr;
}

class FileOfferDataObject : public ComObject<IDataObject> {
 public:
  explicit FileOfferDataObject(const ui::FileOffer& offer) {
    // The terminator is added before the bytes are copied at the CF_UNICODETEXT piece, so that
    // piece ends in a UTF-16 null; example: u"Hi" becomes 3 units, 6 bytes.
    const std::u16string text = offer.text + u'\0';
    Add(Registered(L"FileGroupDescriptorW"),
        ui::OneFileGroupDescriptorW(offer.fileName, offer.contents.size()), -1);
    // This is the only piece with lindex 0, the index of the single file the descriptor names;
    // Find will give it out only when it is asked for with index 0.
    Add(Registered(L"FileContents"), offer.contents, 0);
    if (!offer.mimeType.empty())
      Add(CLIPFORMAT(::RegisterClipboardFormatA(offer.mimeType.c_str())), offer.contents, -1);
    Add(CF_UNICODETEXT,
        std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)), -1);
  }

  // Each call gets its own copy and a null pUnkForRelease, so the receiver frees the block itself
  // and the stored pieces stay untouched.
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (!format || !medium) return E_INVALIDARG;
    const Piece* piece = Find(*format);
    if (!piece) return DV_E_FORMATETC;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = GlobalCopy(piece->bytes.data(), piece->bytes.size());
    medium->pUnkForRelease = nullptr;
    return medium->hGlobal ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return format && Find(*format) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    // Reports the format as already canonical; ptd is cleared so the caller has no device data to
    // free.
    if (out) out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
  }
  // The shell tells a source what it did with the data ("Performed
  // DropEffect" ...); nothing here depends on it.
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    if (!formats) return E_POINTER;
    *formats = nullptr;
    // Only the get direction is listed, because SetData accepts nothing.
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> list;
    for (const Piece& piece : pieces_) list.push_back(piece.format);
    // SHCreateStdEnumFmtEtc copies the array, so the local vector may go away at return.
    return ::SHCreateStdEnumFmtEtc(UINT(list.size()), list.data(), formats);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 protected:
  bool Answers(REFIID iid) const override { return IsEqualIID(iid, IID_IDataObject); }

 private:
  struct Piece {
    FORMATETC format;
    std::string bytes;
  };
  void Add(CLIPFORMAT format, std::string bytes, LONG index) {
    pieces_.push_back({FORMATETC{format, nullptr, DVASPECT_CONTENT, index, TYMED_HGLOBAL},
                       std::move(bytes)});
  }
  // "FileContents" is asked for by the file's index; the others with -1
  // (some programs ask with 0).
  const Piece* Find(const FORMATETC& asked) const {
    // Only global memory with the content aspect is offered; a request that allows no HGLOBAL
    // medium gets nothing.
    if (!(asked.tymed & TYMED_HGLOBAL) || asked.dwAspect != DVASPECT_CONTENT) return nullptr;
    for (const Piece& piece : pieces_) {
      if (piece.format.cfFormat != asked.cfFormat) continue;
      // Only the first piece of the asked format decides. Example: FileContents asked with -1 is
      // refused; FileGroupDescriptorW is given whether it is asked with -1 or with 0.
      if (piece.format.lindex == 0 && asked.lindex != 0) return nullptr;
      return &piece;
    }
    return nullptr;
  }

  std::vector<Piece> pieces_;
};

class ButtonDropSource : public ComObject<IDropSource> {
 public:
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    // Escape is checked first, so it cancels even while the button is still held.
    if (escape) return DRAGDROP_S_CANCEL;
    if (!(keys & MK_LBUTTON)) return DRAGDROP_S_DROP;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 protected:
  bool Answers(REFIID iid) const override { return IsEqualIID(iid, IID_IDropSource); }
};

}  // namespace

IDataObject* NewFileOfferDataObject(const ui::FileOffer& offer) {
  return new FileOfferDataObject(offer);
}

IDropSource* NewButtonDropSource() { return new ButtonDropSource(); }

// --- the window system's part ---

bool Win32WindowSystem::ExecuteSaveDialog(ui::SaveDialog& dialog) {
  return RunSaveDialog(DialogOwner(), dialog);
}

bool Win32WindowSystem::CopyToClipboard(ui::Form&, const ui::FileOffer& offer) {
  IDataObject* data = NewFileOfferDataObject(offer);
  // The guard drops the creation reference on every path; a successful OleSetClipboard holds a
  // reference of its own.
  auto release = ScopeExit([data] { data->Release(); });
  if (FAILED(::OleSetClipboard(data))) return false;
  // The module is unloaded after the call: the clipboard keeps copies of
  // the data, not a pointer into the module's object.
  return SUCCEEDED(::OleFlushClipboard());
}

bool Win32WindowSystem::DragOut(ui::Control&, const ui::FileOffer& offer) {
  IDataObject* data = NewFileOfferDataObject(offer);
  auto releaseData = ScopeExit([data] { data->Release(); });
  IDropSource* source = NewButtonDropSource();
  auto releaseSource = ScopeExit([source] { source->Release(); });
  DWORD effect = DROPEFFECT_NONE;
  // DoDragDrop loops modally, asking the source after each input change, and returns only on a
  // drop or a cancel.
  const HRESULT result = ::DoDragDrop(data, source, DROPEFFECT_COPY, &effect);
  // True only when a target took the drop with some effect; a cancel, or a drop that no target
  // accepted, gives false.
  return result == DRAGDROP_S_DROP && effect != DROPEFFECT_NONE;
}

}  // namespace vc::win
