// calchost export: the card and QR code the module's window gives out of an
// address record.
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "core/base/strings.h"
#include "core/platform/platform.h"
#include "core/qr/qr_picture.h"
#include "core/vcard/card_out.h"
#include "core/vcard/vcard_writer.h"
#include "tools/calchost/commands.h"

namespace calchost {

namespace {

// Printed to stdout for --help and after every argument error on stderr.
const char kHelp[] =
    "usage: calchost export --helper FILE --targets T,M,F,E [--out CARD.vcf]\n"
    "                       [--qr PICTURE.png] [--module-pixels N] [--qr-text]\n"
    "Makes the card of an address record and its QR code, as the module's tab\n"
    "\"Weitergeben\" shows, saves, copies and drags them.\n"
    "  --helper FILE      the address lines as the host stores them under Helper\n"
    "                     (ANSI text, one line each, line 0 first)\n"
    "  --targets T,M,F,E  the chosen target of telephone, mobile, fax and e-mail:\n"
    "                     0..19 for lines 13..32, -1 for none\n"
    "  --out CARD.vcf     write the card there (vCard 3.0, UTF-8, CR LF); without\n"
    "                     --out and --qr-text the card goes to stdout\n"
    "  --qr PICTURE.png   write the QR code (level M, quiet zone of 4 modules)\n"
    "  --module-pixels N  pixels per module in the picture (default 4)\n"
    "  --qr-text          print the modules, one row a line, '#' dark, '.' light\n"
    "Exit code 0 on success; 1 when the record holds no address or a file cannot\n"
    "be read or written; 2 on bad arguments; 3 when the card is too long for a\n"
    "QR code (the card is still written, no picture).\n";

// Every argument error ends with exit code 2.
int Usage(const char* problem) {
  std::fprintf(stderr, "calchost export: %s\n%s", problem, kHelp);
  return 2;
}

// Reports a failed write on stderr so callers need only return 1.
bool WriteTo(const std::string& path, const std::string& bytes) {
  if (vc::CurrentPlatform().WriteFile(path, bytes)) return true;
  std::fprintf(stderr, "calchost export: cannot write %s\n", path.c_str());
  return false;
}

void WriteStdout(const std::string& bytes) {
#ifdef _WIN32
  // Binary mode keeps the card's CR LF line ends as they are on Windows.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

}  // namespace

int RunExport(const Args& args) {
  std::string helperFile, outFile, pictureFile;
  vc::ContactTargets targets;
  bool targetsGiven = false;
  bool text = false;
  int modulePixels = 4;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A value option as the last argument has no value and falls through to the unknown-option
    // error.
    const bool hasValue = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--helper" && hasValue) {
      helperFile = args[++i];
    } else if (arg == "--out" && hasValue) {
      outFile = args[++i];
    } else if (arg == "--qr" && hasValue) {
      pictureFile = args[++i];
    } else if (arg == "--qr-text") {
      text = true;
    } else if (arg == "--module-pixels") {
      // ++i consumes the number even when it then fails the 1 to 64 range.
      if (!hasValue || !vc::TryParseInt(args[++i], modulePixels, false) || modulePixels < 1 ||
          modulePixels > 64)
        return Usage("--module-pixels needs a number from 1 to 64");
    } else if (arg == "--targets") {
      if (!hasValue || !ParseTargets(args[++i], targets))
        return Usage("--targets needs four whole numbers, e.g. 0,1,2,3 or -1,-1,0,-1");
      targetsGiven = true;
    } else {
      return Usage(("unknown option or missing value: " + arg).c_str());
    }
  }
  if (helperFile.empty()) return Usage("--helper FILE missing");
  // There is no default here, unlike calchost card: the four targets must be given.
  if (!targetsGiven) return Usage("--targets missing");

  std::string helper;
  if (!vc::CurrentPlatform().ReadFile(helperFile, helper)) {
    std::fprintf(stderr, "calchost export: cannot read %s\n", helperFile.c_str());
    return 1;
  }
  // As the module reads the value: it ends at its first NUL.
  const std::vector<std::string> lines = vc::SplitLines(helper.substr(0, helper.find('\0')));
  if (!vc::RecordHoldsAddress(lines, targets)) {
    std::fputs("calchost export: the record holds no address (the window shows no tab)\n", stderr);
    return 1;
  }
  const vc::CardOut out = vc::MakeCardOut(lines, targets);
  // The card is written before the QR code is tried, so it exists even when the exit code is 3.
  if (!outFile.empty() && !WriteTo(outFile, out.card)) return 1;
  // Stdout gets the card only with neither --out nor --qr-text, so --qr-text output holds only the
  // modules.
  if (outFile.empty() && !text) WriteStdout(out.card);
  // No code means the card is too long for a QR code.
  if (!out.code) {
    std::fprintf(stderr, "calchost export: %s (%u bytes)\n",
                 ForTerminal(vc::kCardTooLongForQrMessage).c_str(), unsigned(out.card.size()));
    // Returns 3 unless flushing stdout fails, which gives 1.
    return std::fflush(stdout) == 0 ? 3 : 1;
  }
  // --module-pixels sets the pixels per module in the picture, 4 by default.
  if (!pictureFile.empty() && !WriteTo(pictureFile, vc::qr::QrPng(*out.code, modulePixels))) return 1;
  if (text) std::fputs(vc::qr::QrModulesText(*out.code).c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace calchost
