// File names in UTF-16 through the wide API, long ones included.
#include <windows.h>

#include <cstdint>
#include <string>

#include "core/platform/wide_file.h"
#include "shell/win32/unique_any.h"

namespace vc {

namespace {

// A name of MAX_PATH characters or more opens only in the form that turns
// off the length limit, which takes a full path with backslashes.
std::wstring LongPathForm(const std::u16string& path) {
  std::wstring name(path.begin(), path.end());
  if (name.size() < MAX_PATH || name.compare(0, 4, L"\\\\?\\") == 0) return name;
  for (wchar_t& c : name)
    if (c == L'/') c = L'\\';
  if (name.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + name.substr(2);
  if (name.size() > 2 && name[1] == L':' && name[2] == L'\\') return L"\\\\?\\" + name;
  return name;
}

}  // namespace

WideFileRead ReadWideNamedFileWithin(const std::u16string& path, std::string& content,
                                     std::size_t limit) {
  win::unique_file file(::CreateFileW(LongPathForm(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return WideFileRead::Unreadable;
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return WideFileRead::Unreadable;
  if (std::uint64_t(size.QuadPart) > limit || size.QuadPart > 0x7FFFFFFF)
    return WideFileRead::TooLarge;
  std::string data(std::size_t(size.QuadPart), '\0');
  DWORD got = 0;
  if (!data.empty() &&
      (!::ReadFile(file.get(), &data[0], DWORD(data.size()), &got, nullptr) || got != data.size()))
    return WideFileRead::Unreadable;
  content.swap(data);
  return WideFileRead::Read;
}

}  // namespace vc
