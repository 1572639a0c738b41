// The POSIX stand-in for the platform: lets native tests and tools run the
// same core against a real file system. Windows paths are mapped by turning
// every backslash into a slash.
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "core/platform/cp1252.h"
#include "core/platform/file_replacing.h"
#include "core/platform/platform.h"
#include "shell/posix/posix_format_settings.h"

namespace vc {

namespace {

std::string ToPosix(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string IconvName(unsigned codePage) {
  switch (codePage) {
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 65001: return "UTF-8";
    default: break;
  }
  if (codePage >= 1250 && codePage <= 1258) return "CP" + std::to_string(codePage);
  if (codePage >= 28591 && codePage <= 28606) return "ISO-8859-" + std::to_string(codePage - 28590);
  return std::string();
}

class PosixPlatform : public Platform {
 public:
  std::string HostProgramPath() override {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
  }

  // The user's locale, as Windows would take it from the user's settings.
  char DecimalSeparator() override { return PosixDecimalSeparator(); }
  TFormatSettings FormatSettings() override { return PosixFormatSettings(); }

  unsigned AnsiCodePage() override { return 1252; }
  std::string WideToAnsi(const std::u16string& text) override { return UnicodeToCp1252(text); }

  std::u16string AnsiToWide(const std::string& text) override {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) out += Cp1252ToUnicode(static_cast<unsigned char>(c));
    return out;
  }

  // iconv under the name glibc gives each Windows code page, so that both
  // systems read a card the same way (CP932 rather than SHIFT_JIS: Windows'
  // Shift_JIS has NEC and IBM extensions).
  bool CodePageToWide(unsigned codePage, std::string_view bytes, std::u16string& wide) override {
    const std::string name = IconvName(codePage);
    if (name.empty()) return false;
    iconv_t converter = iconv_open("UTF-16LE", name.c_str());
    if (converter == iconv_t(-1)) return false;
    std::string out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPosition = &out[0];
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
      if (iconv(converter, &in, &inLeft, &outPosition, &outLeft) != std::size_t(-1)) break;
      if (errno == E2BIG || outLeft < 2) break;
      // A byte the code page does not define, or a character cut off at the
      // end: U+FFFD, as Windows gives it, and on with the next byte.
      *outPosition++ = char(0xFD);
      *outPosition++ = char(0xFF);
      outLeft -= 2;
      ++in;
      --inLeft;
    }
    iconv_close(converter);
    const std::size_t length = std::size_t(outPosition - out.data()) / 2;
    wide.resize(length);
    for (std::size_t i = 0; i < length; ++i)
      wide[i] = char16_t(static_cast<unsigned char>(out[2 * i]) |
                         static_cast<unsigned char>(out[2 * i + 1]) << 8);
    return true;
  }

  bool FileExists(const std::string& path) override {
    struct stat st;
    return stat(ToPosix(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  bool IsDirectory(const std::string& path) override {
    struct stat st;
    return stat(ToPosix(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  bool CreateDirectories(const std::string& path) override {
    std::string p = ToPosix(path);
    for (std::size_t i = 1; i <= p.size(); ++i) {
      if (i == p.size() || p[i] == '/') {
        std::string part = p.substr(0, i);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
      }
    }
    return IsDirectory(path);
  }

  bool ReadFile(const std::string& path, std::string& content) override {
    std::ifstream in(ToPosix(path), std::ios::binary | std::ios::ate);
    if (!in || IsDirectory(path)) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    // One read into a buffer of the file's size: linear for a 20 MB card.
    std::string data(std::size_t(size), '\0');
    in.seekg(0);
    if (size > 0 && !in.read(&data[0], size)) return false;
    content.swap(data);
    return true;
  }

  bool WriteFile(const std::string& path, const std::string& content) override {
    std::ofstream out(ToPosix(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), std::streamsize(content.size()));
    out.close();
    return bool(out);
  }

  bool WriteFileReplacing(const std::string& path, const std::string& content) override {
    return WriteFileSafely(*this, path, content);
  }

  bool ReplaceByNewFile(const std::string& target, const std::string& newFile) override {
    const std::string to = ToPosix(target), from = ToPosix(newFile);
    struct stat old;
    if (stat(to.c_str(), &old) == 0) chmod(from.c_str(), old.st_mode & 07777);
    return std::rename(from.c_str(), to.c_str()) == 0;
  }

  bool RewriteInPlace(const std::string& path, const std::string& content) override {
    const int fd = open(ToPosix(path).c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < content.size()) {
      const ssize_t n = write(fd, content.data() + done, content.size() - done);
      if (n <= 0) break;
      done += std::size_t(n);
    }
    return close(fd) == 0 && done == content.size();
  }

  bool RemoveFile(const std::string& path) override {
    return std::remove(ToPosix(path).c_str()) == 0;
  }
};

}  // namespace

Platform& DefaultPlatform() {
  static PosixPlatform platform;
  return platform;
}

}  // namespace vc
