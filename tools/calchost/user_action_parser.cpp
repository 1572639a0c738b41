#include "tools/calchost/user_action_parser.h"

#include <stdexcept>
#include <utility>

#include "core/base/strings.h"

namespace calchost {

namespace {

int KeyCode(const std::string& name) {
  const std::pair<const char*, int> keys[] = {
      {"ESC", vc::ui::VK_ESCAPE_}, {"F3", vc::ui::VK_F3_},     {"F1", vc::ui::VK_F1_},
      {"ENTER", vc::ui::VK_RETURN_}, {"LEFT", vc::ui::VK_LEFT_}, {"RIGHT", vc::ui::VK_RIGHT_},
      {"TAB", vc::ui::VK_TAB_}};
  for (const auto& [key, code] : keys)
    if (vc::EqualsNoCase(name, key)) return code;
  int code = 0;
  if (name.size() == 1) return static_cast<unsigned char>(vc::UpperAscii(name)[0]);
  if (vc::TryParseInt(name, code, false)) return code;
  throw std::invalid_argument("unknown key '" + name + "'");
}

}  // namespace

vc::ui::UserAction ParseUserAction(const std::string& text) {
  using vc::ui::UserAction;
  const std::size_t colon = text.find(':');
  const std::string verb = text.substr(0, colon);
  const std::string arg = colon == std::string::npos ? std::string() : text.substr(colon + 1);
  if (verb == "click" && !arg.empty()) return UserAction::ClickOn(arg);
  if (verb == "key" && !arg.empty()) return UserAction::Press(KeyCode(arg));
  if (verb == "select") {
    const std::size_t eq = arg.find('=');
    int index = 0;
    if (eq != std::string::npos && vc::TryParseInt(arg.substr(eq + 1), index, false))
      return UserAction::SelectItem(arg.substr(0, eq), index);
  }
  if (verb == "choose" && !arg.empty()) return UserAction::ChooseFile(arg);
  if (verb == "cancel" && arg.empty()) return UserAction::CancelDialog();
  if (verb == "drop" && !arg.empty()) return UserAction::DropFiles(vc::SplitString(",", arg));
  if (verb == "drop-text" && arg.empty()) return UserAction::DropText();
  if (verb == "close" && arg.empty()) return UserAction::CloseWindow();
  throw std::invalid_argument("unknown user action '" + text + "'");
}

}  // namespace calchost
