/*
 * Turns one scripted action text into the headless window system's user actions. ParseUserAction
 * splits the text at its first colon into a verb and an argument, then tests verb and argument
 * shape in a fixed order; the first match wins and anything else throws std::invalid_argument. Key
 * presses strip modifier prefixes before KeyCode resolves the key, and typed text is converted
 * from UTF-8 to the platform's ANSI code page.
 */
#include "tools/calchost/user_action_parser.h"

#include <stdexcept>
#include <utility>

#include "core/base/strings.h"
#include "core/base/virtual_keys.h"
#include "core/platform/cp1252.h"
#include "core/platform/platform.h"

namespace calchost {

namespace {

// Names match case-insensitively first; then a single character becomes its uppercase byte, so "7"
// gives '7' (0x37), not code 7, and only longer digit strings such as "46" parse as a raw code.
int KeyCode(const std::string& name) {
  const std::pair<const char*, int> keys[] = {
      {"ESC", vc::vk::Escape}, {"F1", vc::vk::F1},       {"F2", vc::vk::F2},
      {"F3", vc::vk::F3},      {"F8", vc::vk::F8},       {"ENTER", vc::vk::Return},
      {"LEFT", vc::vk::Left},  {"RIGHT", vc::vk::Right}, {"UP", vc::vk::Up},
      {"DOWN", vc::vk::Down},  {"HOME", vc::vk::Home},   {"END", vc::vk::End},
      {"PGUP", vc::vk::Prior}, {"PGDN", vc::vk::Next},   {"TAB", vc::vk::Tab},
      {"INSERT", vc::vk::Insert}, {"DELETE", vc::vk::Delete}, {"BACK", vc::vk::Back}};
  for (const auto& [key, code] : keys)
    if (vc::EqualsNoCase(name, key)) return code;
  int code = 0;
  if (name.size() == 1) return static_cast<unsigned char>(vc::UpperAscii(name)[0]);
  if (vc::TryParseInt(name, code, false)) return code;
  throw std::invalid_argument("unknown key '" + name + "'");
}

// "CTRL+SHIFT+DELETE": the modifiers before the key's name.
vc::ui::UserAction KeyPress(std::string text) {
  vc::ui::ShiftState shift;
  for (;;) {
    const std::size_t plus = text.find('+');
    // A '+' that ends the text is the key itself: "CTRL++" leaves "+" after one pass, and the loop
    // then stops here.
    if (plus == std::string::npos || plus + 1 == text.size()) break;
    const std::string modifier = vc::UpperAscii(text.substr(0, plus));
    if (modifier == "CTRL") shift.ctrl = true;
    else if (modifier == "SHIFT") shift.shift = true;
    else if (modifier == "ALT") shift.alt = true;
    else break;
    text.erase(0, plus + 1);
  }
  return vc::ui::UserAction::Press(KeyCode(text), shift);
}

// Typed text comes from a UTF-8 terminal; the module's strings are ANSI.
std::string TypedText(const std::string& text) {
  // Bytes that are not valid UTF-8 pass through unchanged.
  if (!vc::IsValidUtf8(text)) return text;
  return vc::CurrentPlatform().WideToAnsi(vc::Utf8ToUtf16(text));
}

// NAME=INDEX; false when it is not.
bool NameAndIndex(const std::string& arg, std::string& name, int& index) {
  const std::size_t eq = arg.find('=');
  // An empty name, as in "=3", is rejected.
  if (eq == std::string::npos || eq == 0) return false;
  name = arg.substr(0, eq);
  return vc::TryParseInt(arg.substr(eq + 1), index, false);
}

}  // namespace

std::vector<vc::ui::UserAction> ParseUserAction(const std::string& text) {
  using vc::ui::UserAction;
  // Only the first colon splits, so arguments may hold colons, such as "choose:C:\a.txt"; without
  // a colon the whole text is the verb and the argument is empty.
  const std::size_t colon = text.find(':');
  const std::string verb = text.substr(0, colon);
  const std::string arg = colon == std::string::npos ? std::string() : text.substr(colon + 1);
  std::string name;
  int index = 0;
  if (verb == "click" && !arg.empty()) return {UserAction::ClickOn(arg)};
  if (verb == "key" && !arg.empty()) return {KeyPress(arg)};
  if (verb == "select" && NameAndIndex(arg, name, index)) return {UserAction::SelectItem(name, index)};
  if (verb == "double-click" && NameAndIndex(arg, name, index))
    return {UserAction::DoubleClickItem(name, index)};
  // The control name must be non-empty; the text after the first '=' may be empty or hold further
  // '='.
  if (verb == "type" && arg.find('=') != std::string::npos && arg.find('=') > 0)
    return {UserAction::TypeText(arg.substr(0, arg.find('=')), TypedText(arg.substr(arg.find('=') + 1)))};
  if (verb == "chars" && !arg.empty()) return {UserAction::TypeChars(TypedText(arg))};
  // Expands to two steps: select the list entry, then click the choose button.
  if (verb == "choose-card" && vc::TryParseInt(arg, index, false) && index >= 0)
    return {UserAction::SelectItem("ListCards", index), UserAction::ClickOn("fcaChoose")};
  if (verb == "choose" && !arg.empty()) return {UserAction::ChooseFile(arg)};
  if (verb == "cancel" && arg.empty()) return {UserAction::CancelDialog()};
  if (verb == "drop" && !arg.empty()) return {UserAction::DropFiles(vc::SplitString(",", arg))};
  if (verb == "drop-text" && arg.empty()) return {UserAction::DropText()};
  // With an argument, drop-text yields the same action as drop-card-text.
  if (verb == "drop-text" && !arg.empty()) return {UserAction::DropCardText(arg)};
  if (verb == "drop-virtual" && !arg.empty())
    return {UserAction::DropVirtualFiles(vc::SplitString(",", arg))};
  if (verb == "drop-card-text" && !arg.empty()) return {UserAction::DropCardText(arg)};
  if (verb == "paste-file" && !arg.empty()) return {UserAction::PasteFiles(vc::SplitString(",", arg))};
  if (verb == "paste-text" && !arg.empty()) return {UserAction::PasteText(arg)};
  if (verb == "close" && arg.empty()) return {UserAction::CloseWindow()};
  throw std::invalid_argument("unknown user action '" + text + "'");
}

}  // namespace calchost
