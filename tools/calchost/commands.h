#pragma once
// Each sub-command of calchost: takes the words after its name, returns the
// process exit code. Errors go to stderr.
#include <string>
#include <vector>

#include "core/vcard/vcard_reader.h"

namespace calchost {

using Args = std::vector<std::string>;

int RunDecode(const Args& args);
int RunNormalize(const Args& args);
int RunRun(const Args& args);
int RunCard(const Args& args);
int RunOrderLines(const Args& args);
int RunGrid(const Args& args);
int RunLink(const Args& args);
int RunPreview(const Args& args);
int RunExport(const Args& args);
int RunText(const Args& args);

// Prints every row of a table text readably (what `decode` prints).
void PrintDecodedTable(const std::string& tableText);

// "T,M,F,E": the targets of telephone, mobile, fax and e-mail (--targets of
// card, export and text); false unless four whole numbers.
bool ParseTargets(const std::string& text, vc::ContactTargets& targets);
// ANSI text as a terminal shows it: unchanged on Windows, whose consoles of
// this system run in the ANSI code page, UTF-8 elsewhere.
std::string ForTerminal(const std::string& ansi);
// The 44 address lines on stdout: numbered for reading, or with `raw` the
// exact bytes the window stores under Helper (CR LF after each line).
// Returns the exit code.
int PrintAddressLines(const std::vector<std::string>& lines, bool raw);

}  // namespace calchost
