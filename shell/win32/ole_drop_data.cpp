#include "shell/win32/ole_drop_data.h"


#include <cstdio>

#include "core/base/error.h"
#include "core/base/scope_exit.h"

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

}  // namespace

std::vector<std::uint32_t> OleDropData::Formats() {
  std::vector<std::uint32_t> formats;
  IEnumFORMATETC* enumerator = nullptr;
  if (FAILED(data_->EnumFormatEtc(DATADIR_GET, &enumerator)) || !enumerator) return formats;
  auto release = ScopeExit([enumerator] { enumerator->Release(); });
  FORMATETC entry{};
  ULONG fetched = 0;
  // A source that never says "no more" must not hold the drop forever.
  for (int i = 0; i < 1000 && enumerator->Next(1, &entry, &fetched) == S_OK && fetched == 1; ++i) {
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
  STGMEDIUM medium{};
  HRESULT result = data_->GetData(&wanted, &medium);
  if (FAILED(result)) throw Error(OleErrorText(result));
  auto release = ScopeExit([&medium] { ::ReleaseStgMedium(&medium); });
  std::vector<std::string> files;
  auto drop = static_cast<HDROP>(medium.hGlobal);
  if (medium.tymed != TYMED_HGLOBAL || !drop) return files;
  const UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    char name[MAX_PATH] = {};
    const UINT length = ::DragQueryFileA(drop, i, name, MAX_PATH);
    files.emplace_back(name, length < MAX_PATH ? length : MAX_PATH - 1);
  }
  return files;
}

}  // namespace vc::win
