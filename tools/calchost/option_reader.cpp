#include "tools/calchost/option_reader.h"

#include <stdexcept>

namespace calchost {

const std::string& OptionValue(const Args& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
  return args[++i];
}

void TakeSeparatorOrFile(const Args& args, std::size_t& i, char& separator, std::string& file) {
  const std::string& a = args[i];
  if (a == "--decimal-separator") {
    const std::string& v = OptionValue(args, i);
    if (v.size() != 1) throw std::invalid_argument("--decimal-separator takes one character");
    separator = v[0];
  } else if (a.size() > 1 && a[0] == '-') {
    throw std::invalid_argument("unknown option " + a);
  } else if (file.empty()) {
    file = a;
  } else {
    throw std::invalid_argument("one FILE only");
  }
}

}  // namespace calchost
