#include "shell/win32/clipboard_text.h"

#include "core/base/scope_exit.h"

namespace vc::win {

std::string ClipboardText(HWND owner) {
  if (!::OpenClipboard(owner)) return std::string();
  auto close = ScopeExit([] { ::CloseClipboard(); });
  const HANDLE data = ::GetClipboardData(CF_TEXT);
  if (!data) return std::string();
  const auto* text = static_cast<const char*>(::GlobalLock(data));
  if (!text) return std::string();
  auto unlock = ScopeExit([data] { ::GlobalUnlock(data); });
  // The block may be larger than the text, never shorter than its size.
  const SIZE_T size = ::GlobalSize(data);
  SIZE_T length = 0;
  while (length < size && text[length] != '\0') ++length;
  return std::string(text, length);
}

}  // namespace vc::win
