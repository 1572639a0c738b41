#pragma once
// Each sub-command of calchost: takes the words after its name, returns the
// process exit code. Errors go to stderr.
#include <string>
#include <vector>

namespace calchost {

using Args = std::vector<std::string>;

int RunDecode(const Args& args);
int RunNormalize(const Args& args);
int RunRun(const Args& args);
int RunCard(const Args& args);
int RunOrderLines(const Args& args);
int RunLink(const Args& args);

// Prints every row of a table text readably (what `decode` prints).
void PrintDecodedTable(const std::string& tableText);

}  // namespace calchost
