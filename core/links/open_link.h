#pragma once
// Following a link of the module's texts (the rich-text panes of the
// preview): root markers and server paths are resolved against the
// internal roots, folders open in the explorer, programs start, documents
// open with their program, and a file type without any program leads to
// the question whether the user's text editor shall open it.
#include <string>

#include "core/links/internal_roots.h"

namespace vc {

// The settings key of the editor for files without a program; its default
// is Notepad in the system folder.
extern const char kEditorSettingKey[];  // "Shell.External.Editor"

// What a link names and what is done with it.
struct LinkTarget {
  std::string Path;  // an existing file or folder, an address, or "" for nothing found
  std::string Verb;  // the shell verb
};

// A link that ends with a backslash (and is no address) names a folder,
// which is explored; anything else is a file or an address, opened with
// operation ("open" when empty).
LinkTarget ResolveLink(const TInternalRootClass& roots, const std::string& link,
                       const std::string& operation);

// Opens the link (nothing for a blank one) against the roots of the roots
// file, which is rewritten on the way (LoadInternalRoots):
// - a program (".exe" in any case, the last extension of a path that is
//   no address and no folder) starts minimised;
// - anything else found goes to ShellOpen with ask set: a failure beeps,
//   a file type without a program leads to the editor question;
// - nothing found shows the "nicht vorhanden" message.
void OpenLink(const std::string& link, const std::string& operation);
// The same against the given roots; the roots file is not touched.
void OpenLinkWith(const TInternalRootClass& roots, const std::string& link,
                  const std::string& operation);

// The texts the user sees (HTML-lite markup).
// The editor question for path; editorName is the editor's file name
// without its extension.
std::string EditorQuestion(const std::string& path, const std::string& editorName);
std::string EditorQuestionHelp();
// "nicht vorhanden" for the link, of which at most the last 50 characters
// of its cleaned text are shown.
std::string MissingLinkMessage(const std::string& link);

}  // namespace vc
