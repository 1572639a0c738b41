// The platform on Windows: the process's program file, the user's locale,
// the ANSI code page and the file system through the ANSI API.
#include <windows.h>

#include <vector>

#include "core/platform/file_replacing.h"
#include "core/platform/platform.h"
#include "shell/win32/locale_formats.h"
#include "shell/win32/unique_any.h"

namespace vc {

namespace {

class Win32Platform : public Platform {
 public:
  std::string HostProgramPath() override {
    char buffer[MAX_PATH * 2] = {};
    // NULL: the process's .exe, not this DLL.
    DWORD n = ::GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    return std::string(buffer, n);
  }

  char DecimalSeparator() override { return win::UserDecimalSeparator(); }
  TFormatSettings FormatSettings() override { return win::UserFormatSettings(); }

  unsigned AnsiCodePage() override { return ::GetACP(); }

  std::string WideToAnsi(const std::u16string& text) override {
    if (text.empty()) return {};
    auto wide = reinterpret_cast<const wchar_t*>(text.data());
    int n = ::WideCharToMultiByte(CP_ACP, 0, wide, int(text.size()), nullptr, 0, "?", nullptr);
    std::string out(std::size_t(n > 0 ? n : 0), '\0');
    if (n > 0)
      ::WideCharToMultiByte(CP_ACP, 0, wide, int(text.size()), &out[0], n, "?", nullptr);
    return out;
  }

  std::u16string AnsiToWide(const std::string& text) override {
    if (text.empty()) return {};
    int n = ::MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
    std::u16string out(std::size_t(n > 0 ? n : 0), u'\0');
    if (n > 0)
      ::MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()),
                            reinterpret_cast<wchar_t*>(&out[0]), n);
    return out;
  }

  bool CodePageToWide(unsigned codePage, std::string_view bytes, std::u16string& wide) override {
    if (!::IsValidCodePage(codePage)) return false;
    wide.clear();
    if (bytes.empty()) return true;
    // The text is one value of a card line; Windows takes its length as int.
    const int size = int(bytes.size() < 0x7FFFFFFF ? bytes.size() : 0x7FFFFFFF);
    const int n = ::MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    if (n <= 0) return false;
    wide.resize(std::size_t(n));
    ::MultiByteToWideChar(codePage, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(&wide[0]), n);
    return true;
  }

  bool FileExists(const std::string& path) override {
    DWORD a = ::GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
  }

  bool IsDirectory(const std::string& path) override {
    DWORD a = ::GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
  }

  bool CreateDirectories(const std::string& path) override {
    std::string p = path;
    while (!p.empty() && (p.back() == '\\' || p.back() == '/')) p.pop_back();
    if (p.empty() || IsDirectory(p)) return !p.empty();
    std::size_t cut = p.find_last_of("\\/");
    if (cut != std::string::npos && cut > 0 && p[cut - 1] != ':')
      CreateDirectories(p.substr(0, cut));
    return ::CreateDirectoryA(p.c_str(), nullptr) || IsDirectory(p);
  }

  bool ReadFile(const std::string& path, std::string& content) override {
    win::unique_file file(::CreateFileA(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return false;
    std::string data(std::size_t(size.QuadPart), '\0');
    DWORD got = 0;
    if (!data.empty() && (!::ReadFile(file.get(), &data[0], DWORD(data.size()), &got, nullptr) ||
                          got != data.size()))
      return false;
    content.swap(data);
    return true;
  }

  bool WriteFile(const std::string& path, const std::string& content) override {
    win::unique_file file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return content.empty() ||
           (::WriteFile(file.get(), content.data(), DWORD(content.size()), &written, nullptr) &&
            written == content.size());
  }

  bool WriteFileReplacing(const std::string& path, const std::string& content) override {
    return WriteFileSafely(*this, path, content);
  }

  bool ReplaceByNewFile(const std::string& target, const std::string& newFile) override {
    const DWORD attributes = ::GetFileAttributesA(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
      return ::MoveFileExA(newFile.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    // ReplaceFile keeps the old file's attributes and security. They are
    // given to the new file first as well, for systems whose ReplaceFile
    // only renames (Wine); read-only stays off, so that a failed replace
    // can still remove the new file.
    CopyAccessRights(target, newFile);
    ::SetFileAttributesA(newFile.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
    return ::ReplaceFileA(target.c_str(), newFile.c_str(), nullptr,
                          REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != FALSE;
  }

  bool RewriteInPlace(const std::string& path, const std::string& content) override {
    // TRUNCATE_EXISTING keeps the file with its attributes (a hidden file
    // refuses CREATE_ALWAYS) and never creates one.
    win::unique_file file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                        TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return content.empty() ||
           (::WriteFile(file.get(), content.data(), DWORD(content.size()), &written, nullptr) &&
            written == content.size());
  }

  bool RemoveFile(const std::string& path) override { return ::DeleteFileA(path.c_str()) != FALSE; }

 private:
  // The discretionary access list of one file given to another; nothing
  // happens when it cannot be read or set.
  static void CopyAccessRights(const std::string& from, const std::string& to) {
    DWORD needed = 0;
    ::GetFileSecurityA(from.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    if (needed == 0) return;
    std::vector<char> descriptor(needed);
    if (::GetFileSecurityA(from.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), needed,
                           &needed))
      ::SetFileSecurityA(to.c_str(), DACL_SECURITY_INFORMATION, descriptor.data());
  }
};

}  // namespace

Platform& DefaultPlatform() {
  static Win32Platform platform;
  return platform;
}

}  // namespace vc
