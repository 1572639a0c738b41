#include "core/links/open_link.h"

#include "core/base/strings.h"
#include "core/links/command_line.h"
#include "core/links/link_text.h"
#include "core/links/process_start.h"
#include "core/links/shell_open.h"
#include "core/platform/paths.h"
#include "core/services/message_box.h"
#include "core/services/user_settings.h"
#include "core/ui/window_system.h"

namespace vc {

const char kEditorSettingKey[] = "Shell.External.Editor";

namespace {

// The most of a missing link's text that the message shows: its end, where
// the file name stands.
constexpr std::size_t kShownLinkLength = 50;

std::string WithoutExtension(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

// A file type without any program: the user's editor may open it. The key
// is written back so that it always names the editor in use, and users
// find it in their settings file.
void OfferEditor(const std::string& path) {
  const std::string notepad = GetSystemFolder() + "NOTEPAD.EXE";
  std::string editor;
  ReadUserSetting(kEditorSettingKey, editor, notepad);
  if (editor.empty()) editor = notepad;
  WriteUserSetting(kEditorSettingKey, editor);
  if (!ShowQuestionBox(EditorQuestion(path, WithoutExtension(ExtractFileName(editor))),
                       EditorQuestionHelp(), ""))
    return;
  ui::CurrentWindowSystem().ProcessMessages();
  StartProcess(ProgramCommandLine(editor, path));
}

// Only a program's own file starts as a program: "Preisliste.exe.pdf" is a
// document, and "tools.exe.d\run.bat" a batch file, whose rule would be
// bypassed; a folder named "x.exe" is explored.
bool IsProgramPath(const std::string& path) {
  return !IsUrl(path) && WindowsFileExt(path) == ".exe" && !IsDirectory(path);
}

}  // namespace

LinkTarget ResolveLink(const TInternalRootClass& roots, const std::string& link,
                       const std::string& operation) {
  if (!IsUrl(link) && EndsWith(link, "\\")) return {ResolveInternalFolder(roots, link), "explore"};
  return {ResolveInternalFile(roots, link), operation.empty() ? std::string("open") : operation};
}

void OpenLink(const std::string& link, const std::string& operation) {
  if (Trim(link).empty()) return;
  TInternalRootClass roots;
  LoadInternalRoots(roots);
  OpenLinkWith(roots, link, operation);
}

void OpenLinkWith(const TInternalRootClass& roots, const std::string& link,
                  const std::string& operation) {
  if (Trim(link).empty()) return;
  const LinkTarget target = ResolveLink(roots, link, operation);
  if (IsProgramPath(target.Path)) {
    // Starting the program a link names is what such a link is for; its
    // path still goes onto the command line as one argument.
    ExecuteProcess(QuoteArgument(target.Path), "", false);
    return;
  }
  if (target.Path.empty()) {
    ShowMessageBox(MissingLinkMessage(link), "", "");
    return;
  }
  switch (ShellOpen(target.Verb, target.Path, true)) {
    case kShellFailed:
      ui::CurrentWindowSystem().Beep();
      break;
    case kShellNoProgram:
      OfferEditor(target.Path);
      break;
    default:
      break;
  }
}

std::string EditorQuestion(const std::string& path, const std::string& editorName) {
  return "\"" + EscapeHtml(path) + "<BR><B>Verknüpfung ungültig oder nicht vorhanden.</B>" +
         "<BR>Soll die Datei mit " + EscapeHtml(editorName) + " geöffnet werden?";
}

std::string EditorQuestionHelp() {
  return "Es wird standardmässig \"Notepad\" benutzt.<BR>Wenn Sie einen anderen Editor "
         "benutzen möchten, ändern Sie folgenden Eintrag in der Datei USERMODE.INI:<BR>"
         "Shell.External.Editor=[Vollständiger Pfad zu Ihrem Editor]";
}

std::string MissingLinkMessage(const std::string& link) {
  std::string shown = CleanLinkText(link);
  if (shown.size() > kShownLinkLength) shown.erase(0, shown.size() - kShownLinkLength);
  return "\".." + EscapeHtml(shown) + "\"<BR><B>nicht vorhanden.</B>";
}

}  // namespace vc
