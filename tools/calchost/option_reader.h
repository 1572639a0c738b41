#pragma once
// What the commands that show order lines read alike from their arguments:
// an option's value, the decimal separator and the one FILE. Faults throw
// std::invalid_argument with the text the user sees.
#include <cstddef>
#include <string>

#include "tools/calchost/commands.h"

namespace calchost {

// The value after the option args[i]; i moves onto it.
const std::string& OptionValue(const Args& args, std::size_t& i);

// Takes args[i], which is none of the command's own options: it must be
// "--decimal-separator C" (one character) or the command's one FILE. An
// unknown option or a second FILE is an error.
void TakeSeparatorOrFile(const Args& args, std::size_t& i, char& separator, std::string& file);

}  // namespace calchost
