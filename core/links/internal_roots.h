#pragma once
// The two root folders that links in documents may be written against:
// "[SERVER]" stands for ServerRoot and "[INTERN]" for InternRoot, and a
// server path ("\\server\share\...") is looked for below either root, so a
// document opens from wherever the user sits. The roots live in
// "_InternalRootsSetupFile.TXT" beside the host program: line 1 the server
// root, line 2 the internal root.
#include <string>

namespace vc {

class TInternalRootClass {
 public:
  // Each ends with a backslash unless empty.
  std::string ServerRoot;
  std::string InternRoot;
};

// Full path of the roots file: the host program's folder, the framework's
// data folder flattened into one word (never set in this module, so
// nothing), then "_InternalRootsSetupFile.TXT".
std::string GetInternalRootsFileName();

// Reads both roots from the roots file (missing lines, an unreadable or
// missing file: empty), completes each with a trailing backslash, and
// writes them back with SaveInternalRoots: after a load the file exists
// and holds exactly the two roots.
void LoadInternalRoots(TInternalRootClass& roots);
// Writes the two roots as the file's only lines; a failed write is ignored.
void SaveInternalRoots(const TInternalRootClass& roots);

// The path of an existing file that the link names, or "". The link is
// read with CleanLinkText; an address is given back as it is. Then, for
// ServerRoot and InternRoot in turn, its marker is replaced by the root
// (any letter case), so a link without markers is tried as it stands; then,
// for each root in turn, every double backslash is replaced by the root.
// An empty root resolves nothing: its marker and server paths are never
// tried against the current folder.
// The first candidate that exists wins. The wait cursor shows meanwhile.
std::string ResolveInternalFile(const TInternalRootClass& roots, const std::string& link);
// The same for an existing folder.
std::string ResolveInternalFolder(const TInternalRootClass& roots, const std::string& link);

}  // namespace vc
