#include "core/services/user_settings.h"

#include "core/base/strings.h"
#include "core/platform/paths.h"
#include "core/platform/platform.h"
#include "core/services/ini_file.h"

namespace vc {

namespace {

const char kSettingsFileName[] = "UserMode.INI";
const char kSettingsSection[] = "MODE";

// Empty when no folder is known: the settings must not land in whatever
// folder happens to be current.
std::string SettingsFilePath(const std::string& folder) {
  std::string base = AddTrailingBackslash(folder.empty() ? HostProgramFolder() : folder);
  return base.empty() ? std::string() : base + kSettingsFileName;
}

// A missing file opens as an empty one. A file that exists but cannot be
// read does not open: writing our key into an empty text and saving it
// would wipe the keys of the host and of other modules.
bool OpenSettingsFile(const std::string& path, IniFile& ini) {
  if (path.empty()) return false;
  Platform& platform = CurrentPlatform();
  std::string bytes;
  if (platform.ReadFile(path, bytes)) {
    ini.Load(bytes);
    return true;
  }
  if (platform.FileExists(path) || platform.IsDirectory(path)) return false;
  ini.Load(std::string());
  return true;
}

// The host shares the file, so a rewrite goes to a new file that replaces
// the old one only once it is complete; a failure just loses the setting.
void SaveSettingsFile(const std::string& path, const IniFile& ini) {
  if (ini.Changed()) CurrentPlatform().WriteFileReplacing(path, ini.Save());
}

void StoreSetting(const std::string& key, const std::string& storedText,
                  const std::string& folder) {
  std::string path = SettingsFilePath(folder);
  IniFile ini;
  if (!OpenSettingsFile(path, ini)) return;
  // A key that could not be stored as its own line (CR, LF or '=' in it) is
  // refused by the INI text and the file stays as it is.
  if (ini.WriteString(kSettingsSection, key, storedText)) SaveSettingsFile(path, ini);
}

std::string QuoteSettingText(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

// Hand-edited values without any quote are taken as they stand. Otherwise
// the text must start with a quote; what follows the closing quote is
// dropped, and a missing closing quote takes the rest of the text.
std::string UnquoteSettingText(const std::string& raw) {
  if (raw.find('"') == std::string::npos) return raw;
  if (raw.front() != '"') return std::string();
  std::string text;
  for (std::size_t i = 1; i < raw.size(); ++i) {
    if (raw[i] == '"') {
      if (i + 1 >= raw.size() || raw[i + 1] != '"') break;
      ++i;
    }
    text += raw[i];
  }
  return text;
}

}  // namespace

void ReadUserSetting(const std::string& key, std::string& value,
                     const std::string& defaultValue, const std::string& folder,
                     bool writeBack) {
  value.clear();
  if (key.empty()) return;
  bool opened = false;
  try {
    IniFile ini;
    opened = OpenSettingsFile(SettingsFilePath(folder), ini);
    if (opened) value = UnquoteSettingText(ini.ReadString(kSettingsSection, key, defaultValue));
  } catch (...) {
    // Settings are a convenience: a failure leaves the value as far as it got.
  }
  if (opened && writeBack) WriteUserSetting(key, value, folder);
}

void WriteUserSetting(const std::string& key, const std::string& value,
                      const std::string& folder) {
  if (key.empty()) return;
  try {
    StoreSetting(key, QuoteSettingText(value), folder);
  } catch (...) {
    // A setting that cannot be written is lost without a message.
  }
}

int ReadUserSettingInt(const std::string& key, int defaultValue, const std::string& folder,
                       bool writeBack) {
  int result = defaultValue;
  if (key.empty()) return result;
  bool opened = false;
  try {
    IniFile ini;
    opened = OpenSettingsFile(SettingsFilePath(folder), ini);
    // Decimal, "$" or "0x" hexadecimal; trailing letters or an empty text
    // give the default.
    if (opened && !TryParseInt(ini.ReadString(kSettingsSection, key, std::string()), result))
      result = defaultValue;
  } catch (...) {
    result = defaultValue;
  }
  if (opened && writeBack) WriteUserSettingInt(key, result, folder);
  return result;
}

void WriteUserSettingInt(const std::string& key, int value, const std::string& folder) {
  if (key.empty()) return;
  try {
    StoreSetting(key, std::to_string(value), folder);
  } catch (...) {
    // A setting that cannot be written is lost without a message.
  }
}

}  // namespace vc
