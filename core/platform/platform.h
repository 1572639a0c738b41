#pragma once
// What the portable core needs from the operating system, behind one small
// interface with a Windows and a POSIX implementation. Paths are Windows
// paths in the ANSI code page; the POSIX side turns backslashes into slashes
// where it touches the file system.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/platform/format_settings.h"

namespace vc {

class Platform {
 public:
  virtual ~Platform() = default;

  // Full path of the running program's file (on Windows the process's .exe,
  // never the module's DLL).
  virtual std::string HostProgramPath() = 0;
  // The user's decimal separator.
  virtual char DecimalSeparator() = 0;
  // The user's number, date and time formats; their decimal separator is
  // DecimalSeparator().
  virtual TFormatSettings FormatSettings() = 0;

  // UTF-16 text to the ANSI code page: characters the code page lacks
  // become their best-fit form or '?'.
  virtual std::string WideToAnsi(const std::u16string& text) = 0;
  virtual std::u16string AnsiToWide(const std::string& text) = 0;
  // The ANSI code page's number (1252 for Windows-1252, the only one the
  // POSIX platform knows).
  virtual unsigned AnsiCodePage() = 0;
  // Text in the Windows code page `codePage` (932 Shift_JIS, 1251, 28595
  // ISO-8859-5 ...) as UTF-16; bytes the code page does not define become
  // U+FFFD or the code page's own default. False, with `wide` untouched, when
  // the system cannot convert from that code page.
  virtual bool CodePageToWide(unsigned codePage, std::string_view bytes, std::u16string& wide) = 0;

  virtual bool FileExists(const std::string& path) = 0;
  virtual bool IsDirectory(const std::string& path) = 0;
  // Creates the folder and every missing parent; false when it cannot.
  virtual bool CreateDirectories(const std::string& path) = 0;
  // Whole file; false when it cannot be opened or read.
  virtual bool ReadFile(const std::string& path, std::string& content) = 0;
  // Writes a new file beside the target and replaces the target with it, so
  // a reader never sees a half-written file; where the new file cannot be
  // created, rewrites the target in place (WriteFileSafely,
  // file_replacing.h). False on any failure.
  virtual bool WriteFileReplacing(const std::string& path, const std::string& content) = 0;
  // Plain overwrite (scratch files).
  virtual bool WriteFile(const std::string& path, const std::string& content) = 0;

  // The steps of WriteFileReplacing.
  // Moves newFile over target. An existing target keeps its attributes and
  // its security; a missing one is created by the move. False on failure:
  // newFile then still exists, and target may be gone (Windows' ReplaceFile
  // fails so with ERROR_UNABLE_TO_MOVE_REPLACEMENT).
  virtual bool ReplaceByNewFile(const std::string& target, const std::string& newFile) = 0;
  // Overwrites an existing file's content where it is, so it keeps its
  // attributes and security; false when there is no such file or it cannot
  // be written.
  virtual bool RewriteInPlace(const std::string& path, const std::string& content) = 0;
  // False when the file cannot be removed.
  virtual bool RemoveFile(const std::string& path) = 0;
};

// The platform in use. Defaults to the implementation linked in.
Platform& CurrentPlatform();
// Replaces the platform (tests, tools); nullptr restores the default.
void SetPlatform(Platform* platform);
// The built-in implementation of this build (Windows or POSIX).
Platform& DefaultPlatform();

// A platform that forwards to another one but can pin the host program path,
// the decimal separator and the other format settings: tests and calchost
// use it.
class OverridingPlatform : public Platform {
 public:
  explicit OverridingPlatform(Platform& inner) : inner_(inner) {}
  void SetHostProgramPath(std::string path) { hostPath_ = std::move(path); }
  void SetDecimalSeparator(char separator) { decimal_ = separator; }
  // Every format setting at once; a decimal separator set on its own still
  // wins.
  void SetFormatSettings(const TFormatSettings& settings) {
    settings_ = settings;
    pinnedSettings_ = true;
  }

  std::string HostProgramPath() override {
    return hostPath_.empty() ? inner_.HostProgramPath() : hostPath_;
  }
  char DecimalSeparator() override {
    if (decimal_) return decimal_;
    return pinnedSettings_ ? settings_.DecimalSeparator : inner_.DecimalSeparator();
  }
  // A pinned decimal separator that equals the thousands separator swaps
  // the latter for the other mark, so that numbers stay readable.
  TFormatSettings FormatSettings() override {
    TFormatSettings settings = pinnedSettings_ ? settings_ : inner_.FormatSettings();
    settings.DecimalSeparator = DecimalSeparator();
    if (settings.ThousandSeparator == settings.DecimalSeparator)
      settings.ThousandSeparator = settings.DecimalSeparator == ',' ? '.' : ',';
    return settings;
  }
  std::string WideToAnsi(const std::u16string& t) override { return inner_.WideToAnsi(t); }
  std::u16string AnsiToWide(const std::string& t) override { return inner_.AnsiToWide(t); }
  unsigned AnsiCodePage() override { return inner_.AnsiCodePage(); }
  bool CodePageToWide(unsigned c, std::string_view b, std::u16string& w) override {
    return inner_.CodePageToWide(c, b, w);
  }
  bool FileExists(const std::string& p) override { return inner_.FileExists(p); }
  bool IsDirectory(const std::string& p) override { return inner_.IsDirectory(p); }
  bool CreateDirectories(const std::string& p) override { return inner_.CreateDirectories(p); }
  bool ReadFile(const std::string& p, std::string& c) override { return inner_.ReadFile(p, c); }
  bool WriteFileReplacing(const std::string& p, const std::string& c) override {
    return inner_.WriteFileReplacing(p, c);
  }
  bool WriteFile(const std::string& p, const std::string& c) override {
    return inner_.WriteFile(p, c);
  }
  bool ReplaceByNewFile(const std::string& t, const std::string& n) override {
    return inner_.ReplaceByNewFile(t, n);
  }
  bool RewriteInPlace(const std::string& p, const std::string& c) override {
    return inner_.RewriteInPlace(p, c);
  }
  bool RemoveFile(const std::string& p) override { return inner_.RemoveFile(p); }

 private:
  Platform& inner_;  // not owned
  std::string hostPath_;
  char decimal_ = 0;
  TFormatSettings settings_;
  bool pinnedSettings_ = false;
};

}  // namespace vc
