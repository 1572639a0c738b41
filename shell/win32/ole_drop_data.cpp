#include "shell/win32/ole_drop_data.h"


#include <cstdio>

#include "core/base/error.h"

namespace vc::win {

namespace {

FORMATETC HGlobalFormat(std::uint32_t format) {
  return FORMATETC{CLIPFORMAT(format), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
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

struct ReleasedMedium {
  STGMEDIUM medium{};
  ~ReleasedMedium() { ::ReleaseStgMedium(&medium); }
};

struct ReleasedEnumerator {
  IEnumFORMATETC* enumerator = nullptr;
  ~ReleasedEnumerator() {
    if (enumerator) enumerator->Release();
  }
};

}  // namespace

std::vector<std::uint32_t> OleDropData::Formats() {
  std::vector<std::uint32_t> formats;
  ReleasedEnumerator e;
  if (FAILED(data_->EnumFormatEtc(DATADIR_GET, &e.enumerator)) || !e.enumerator) return formats;
  FORMATETC entry{};
  ULONG fetched = 0;
  // A source that never says "no more" must not hold the drop forever.
  for (int i = 0; i < 1000 && e.enumerator->Next(1, &entry, &fetched) == S_OK && fetched == 1; ++i) {
    formats.push_back(entry.cfFormat);
    if (entry.ptd) ::CoTaskMemFree(entry.ptd);
    entry = FORMATETC{};
  }
  return formats;
}

bool OleDropData::QueryGetData(std::uint32_t format) {
  FORMATETC wanted = HGlobalFormat(format);
  return data_->QueryGetData(&wanted) == S_OK;
}

std::vector<std::string> OleDropData::DroppedFiles() {
  FORMATETC wanted = HGlobalFormat(ui::kClipboardFormatHDrop);
  ReleasedMedium held;
  HRESULT result = data_->GetData(&wanted, &held.medium);
  if (FAILED(result)) {
    held.medium = STGMEDIUM{};
    throw Error(OleErrorText(result));
  }
  std::vector<std::string> files;
  auto drop = static_cast<HDROP>(held.medium.hGlobal);
  if (held.medium.tymed != TYMED_HGLOBAL || !drop) return files;
  const UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    char name[MAX_PATH] = {};
    const UINT length = ::DragQueryFileA(drop, i, name, MAX_PATH);
    files.emplace_back(name, length < MAX_PATH ? length : MAX_PATH - 1);
  }
  return files;
}

}  // namespace vc::win
