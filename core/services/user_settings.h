#pragma once
// Per-user settings: section MODE of "UserMode.INI" in the host program's
// folder (or the given folder). Every call opens, reads or writes, and
// closes the file; every error is swallowed. A CR or LF inside a value is
// stored as a blank (a value can never start a line of its own); a key that
// could not be read back as itself (empty, or holding CR, LF or '=') is not
// written.
#include <string>

namespace vc {

// Empty key: value is empty. Missing key: the default. A stored value in
// double quotes is unquoted; a value holding a quote but not starting with
// one reads as empty. An unreadable file gives an empty value.
void ReadUserSetting(const std::string& key, std::string& value,
                     const std::string& defaultValue = std::string(),
                     const std::string& folder = std::string(), bool writeBack = false);
void WriteUserSetting(const std::string& key, const std::string& value,
                      const std::string& folder = std::string());
// Decimal, "$" or "0x" hexadecimal; anything else gives the default.
int ReadUserSettingInt(const std::string& key, int defaultValue,
                       const std::string& folder = std::string(), bool writeBack = false);
void WriteUserSettingInt(const std::string& key, int value,
                         const std::string& folder = std::string());

}  // namespace vc
