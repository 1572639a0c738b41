// File names in UTF-16 become the file system's UTF-8.
#include <sys/stat.h>

#include <cstdint>
#include <fstream>

#include "core/platform/cp1252.h"
#include "core/platform/wide_file.h"

namespace vc {

WideFileRead ReadWideNamedFileWithin(const std::u16string& path, std::string& content,
                                     std::size_t limit) {
  std::string name = Utf16ToUtf8(path);
  for (char& c : name)
    if (c == '\\') c = '/';
  struct stat st;
  if (stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return WideFileRead::Unreadable;
  if (std::uintmax_t(st.st_size) > limit) return WideFileRead::TooLarge;
  std::ifstream in(name, std::ios::binary);
  std::string data(std::size_t(st.st_size), '\0');
  if (!in || (!data.empty() && !in.read(&data[0], std::streamsize(data.size()))))
    return WideFileRead::Unreadable;
  content.swap(data);
  return WideFileRead::Read;
}

}  // namespace vc
