#include "tools/calchost/user_action_parser.h"

#include <stdexcept>
#include <utility>

#include "core/base/strings.h"
#include "core/platform/cp1252.h"
#include "core/platform/platform.h"

namespace calchost {

namespace {

int KeyCode(const std::string& name) {
  const std::pair<const char*, int> keys[] = {
      {"ESC", vc::ui::VK_ESCAPE_}, {"F3", vc::ui::VK_F3_},     {"F1", vc::ui::VK_F1_},
      {"ENTER", vc::ui::VK_RETURN_}, {"LEFT", vc::ui::VK_LEFT_}, {"RIGHT", vc::ui::VK_RIGHT_},
      {"UP", vc::ui::VK_UP_},       {"DOWN", vc::ui::VK_DOWN_},   {"TAB", vc::ui::VK_TAB_}};
  for (const auto& [key, code] : keys)
    if (vc::EqualsNoCase(name, key)) return code;
  int code = 0;
  if (name.size() == 1) return static_cast<unsigned char>(vc::UpperAscii(name)[0]);
  if (vc::TryParseInt(name, code, false)) return code;
  throw std::invalid_argument("unknown key '" + name + "'");
}

// Typed text comes from a UTF-8 terminal; the module's strings are ANSI.
std::string TypedText(const std::string& text) {
  if (!vc::IsValidUtf8(text)) return text;
  return vc::CurrentPlatform().WideToAnsi(vc::Utf8ToUtf16(text));
}

// NAME=INDEX; false when it is not.
bool NameAndIndex(const std::string& arg, std::string& name, int& index) {
  const std::size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  name = arg.substr(0, eq);
  return vc::TryParseInt(arg.substr(eq + 1), index, false);
}

}  // namespace

std::vector<vc::ui::UserAction> ParseUserAction(const std::string& text) {
  using vc::ui::UserAction;
  const std::size_t colon = text.find(':');
  const std::string verb = text.substr(0, colon);
  const std::string arg = colon == std::string::npos ? std::string() : text.substr(colon + 1);
  std::string name;
  int index = 0;
  if (verb == "click" && !arg.empty()) return {UserAction::ClickOn(arg)};
  if (verb == "key" && !arg.empty()) return {UserAction::Press(KeyCode(arg))};
  if (verb == "select" && NameAndIndex(arg, name, index)) return {UserAction::SelectItem(name, index)};
  if (verb == "double-click" && NameAndIndex(arg, name, index))
    return {UserAction::DoubleClickItem(name, index)};
  if (verb == "type" && arg.find('=') != std::string::npos && arg.find('=') > 0)
    return {UserAction::TypeText(arg.substr(0, arg.find('=')), TypedText(arg.substr(arg.find('=') + 1)))};
  if (verb == "choose-card" && vc::TryParseInt(arg, index, false) && index >= 0)
    return {UserAction::SelectItem("ListCards", index), UserAction::ClickOn("fcaChoose")};
  if (verb == "choose" && !arg.empty()) return {UserAction::ChooseFile(arg)};
  if (verb == "cancel" && arg.empty()) return {UserAction::CancelDialog()};
  if (verb == "drop" && !arg.empty()) return {UserAction::DropFiles(vc::SplitString(",", arg))};
  if (verb == "drop-text" && arg.empty()) return {UserAction::DropText()};
  if (verb == "close" && arg.empty()) return {UserAction::CloseWindow()};
  throw std::invalid_argument("unknown user action '" + text + "'");
}

}  // namespace calchost
