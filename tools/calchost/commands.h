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
int RunText(const Args& args);

// "T,M,F,E": the targets of telephone, mobile, fax and e-mail (card, text).
bool ParseTargets(const std::string& text, vc::ContactTargets& targets);
// For reading on a terminal: Windows consoles of this system run in the ANSI
// code page, everywhere else terminals expect UTF-8.
std::string ForTerminal(const std::string& ansi);

// Prints every row of a table text readably (what `decode` prints).
void PrintDecodedTable(const std::string& tableText);

}  // namespace calchost
