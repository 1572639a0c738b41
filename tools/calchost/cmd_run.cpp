// calchost run: plays the host. Builds the host's table, creates the named
// mapping, writes the text and NUL bytes to its end, calls the module, then
// writes the map's text to --out and prints it decoded.
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/scope_exit.h"
#include "core/base/strings.h"
#include "core/host/exchange_table.h"
#include "core/host/map_stream.h"
#include "core/platform/platform.h"
#include "tools/calchost/commands.h"
#include "tools/calchost/help_option.h"
#include "tools/calchost/module_call.h"

namespace calchost {

namespace {

std::string RunHelp() {
  return "usage: calchost run [options]\n"
         "Plays the host: builds its table, creates a named mapping, writes the table\n"
         "text at offset 0 and NUL bytes to the end, calls CalcModuleRun with the\n"
         "mapping's name, then prints the table the map holds afterwards.\n"
         "  --table FILE        the table text as a host writes it (bytes as they are)\n"
         "  --set IDENT=VALUE   a row with ValueB VALUE (replaces the first row IDENT)\n"
         "  --helper FILE       a text file of address lines, stored under Helper\n"
         "  --data FILE         the order lines as the host sends them (bytes as they are,\n"
         "                      packed or not), stored under DATA\n"
         "  --card FILE         Helper of 46 lines: line 1 \"1\", line 45 the card's\n"
         "                      absolute path, so the module imports it by itself\n"
         "  --map-size N        size of the mapping in bytes (default " +
         std::to_string(vc::kExchangeMapSize) + ")\n"
         "  --map-name NAME     name of the mapping (default calchost-<pid>)\n"
         "  --out FILE          write the map's text (up to the first NUL) to FILE\n"
         "  --answer yes|no     how message boxes are answered (default: closed, no)\n"
         "  --decimal-separator C  the decimal separator the module sees (only the module:\n"
         "                      the user's own setting stays as it is)\n"
         "  --fpu-control WORD  call with this x87 control word, as Pascal-family hosts do\n"
         "                      (0x1332: invalid operation, division by zero and overflow\n"
         "                      trap); a 64-bit calchost unmasks the same exceptions in\n"
         "                      MXCSR. The settings must come back unchanged (exit code 3)\n"
         "  --repeat N          call the module N times, the host's table written anew each\n"
         "                      time, and print what the process holds after each call\n"
         "  --reload            (Windows) load the module before each call, free it after\n"
         "  --timing            print how long each phase of each call took: loading the\n"
         "                      library, the entry (OLE, the window system), the forms,\n"
         "                      the map, showing, the start, the first paint, an import\n"
         "                      and its commit, the window's time, closing, the return\n"
         "  --do ACTION         (native) a scripted user action, in order:\n"
         "                      click:NAME key:ESC|F3|ENTER|UP|DOWN|<code>\n"
         "                      select:LIST=INDEX double-click:LIST=INDEX type:EDIT=TEXT\n"
         "                      choose:FILE cancel drop:FILE[,FILE] drop-text close\n"
         "                      drop-virtual:FILE[,FILE] (as a mail program drags its\n"
         "                      attachments) drop-card-text:FILE (the file's text\n"
         "                      dragged) paste-file:FILE[,FILE] paste-text:FILE (the\n"
         "                      clipboard filled, then Ctrl+V)\n"
         "                      choose-card:N (the chooser of a file of several cards:\n"
         "                      select:ListCards=N, then click:fcaChoose)\n"
         "Natively every message box is printed to stderr as \"message: TEXT\"; the\n"
         "module reads UserMode.INI beside calchost (its four target lines).\n"
         "Without --table, --set, --helper, --data and --card the map starts empty.\n";
}

struct RunOptions {
  int repeat = 1;
  std::string tableFile, helperFile, dataFile, cardFile, outFile, mapName;
  std::vector<std::pair<std::string, std::string>> sets;
  std::size_t mapSize = vc::kExchangeMapSize;
  ModuleCallOptions call;
  char decimalSeparator = 0;
};

std::string ReadWholeFile(const std::string& path) {
  std::string content;
  if (!vc::CurrentPlatform().ReadFile(path, content))
    throw std::runtime_error("cannot read " + path);
  return content;
}

RunOptions ParseOptions(const Args& args) {
  RunOptions o;
  auto value = [&](std::size_t& i) -> const std::string& {
    if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--table") o.tableFile = value(i);
    else if (a == "--helper") o.helperFile = value(i);
    else if (a == "--data") o.dataFile = value(i);
    else if (a == "--card") o.cardFile = value(i);
    else if (a == "--out") o.outFile = value(i);
    else if (a == "--map-name") o.mapName = value(i);
    else if (a == "--do") o.call.actions.push_back(value(i));
    else if (a == "--set") {
      const std::string& kv = value(i);
      std::size_t eq = kv.find('=');
      if (eq == std::string::npos || eq == 0) throw std::invalid_argument("--set needs IDENT=VALUE");
      o.sets.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
    } else if (a == "--map-size") {
      int size = 0;
      if (!vc::TryParseInt(value(i), size, false) || size <= 0)
        throw std::invalid_argument("--map-size needs a positive number");
      o.mapSize = std::size_t(size);
    } else if (a == "--answer") {
      const std::string& v = value(i);
      if (v != "yes" && v != "no") throw std::invalid_argument("--answer takes yes or no");
      o.call.answerYes = v == "yes";
    } else if (a == "--fpu-control") {
      int word = 0;
      if (!vc::TryParseInt(value(i), word) || word <= 0 || word > 0xFFFF)
        throw std::invalid_argument("--fpu-control needs a 16-bit control word, such as 0x1332");
      o.call.fpuControl = std::uint16_t(word);
    } else if (a == "--repeat") {
      if (!vc::TryParseInt(value(i), o.repeat, false) || o.repeat <= 0)
        throw std::invalid_argument("--repeat needs a positive number");
    } else if (a == "--reload") {
      o.call.reload = true;
    } else if (a == "--timing") {
      o.call.timing = true;
    } else if (a == "--decimal-separator") {
      const std::string& v = value(i);
      if (v.size() != 1) throw std::invalid_argument("--decimal-separator takes one character");
      o.decimalSeparator = v[0];
      o.call.decimalSeparator = v[0];
    } else {
      throw std::invalid_argument("unknown option " + a);
    }
  }
  return o;
}

void PutHelper(vc::ExchangeTable& table, const std::vector<std::string>& lines) {
  if (!table.Locate("Helper")) {
    table.Append();
    table.SetIdent(std::string("Helper"));
  }
  table.SetValueA(vc::JoinLinesCrLf(lines));
}

// The host's bytes: the --table text as it is, or, when rows are added, the
// table written anew.
std::string BuildHostText(const RunOptions& o) {
  std::string text = o.tableFile.empty() ? std::string() : ReadWholeFile(o.tableFile);
  if (o.sets.empty() && o.helperFile.empty() && o.dataFile.empty() && o.cardFile.empty())
    return text;
  vc::ExchangeTable table;
  vc::LoadExchangeTable(table, text);
  for (const auto& [ident, valueB] : o.sets) {
    if (!table.Locate(ident)) {
      table.Append();
      table.SetIdent(ident);
    }
    table.SetValueB(valueB);
  }
  if (!o.helperFile.empty()) PutHelper(table, vc::SplitLines(ReadWholeFile(o.helperFile)));
  if (!o.dataFile.empty()) {
    if (!table.Locate("DATA")) {
      table.Append();
      table.SetIdent(std::string("DATA"));
    }
    table.SetValueA(ReadWholeFile(o.dataFile));
  }
  if (!o.cardFile.empty()) {
    if (!vc::CurrentPlatform().FileExists(o.cardFile))
      throw std::runtime_error("no card file " + o.cardFile);
    std::vector<std::string> lines(46);
    lines[1] = "1";
    lines[45] = AbsolutePath(o.cardFile);
    PutHelper(table, lines);
  }
  return vc::SaveExchangeTable(table);
}

// What --repeat prints: each call's figures, and the growth per call once
// the first fifth of the calls has warmed up what is made once (the
// system's own caches, the first font, the first sound). Threads of the
// system come and go between calls (a sound's player), and each holds a
// stack of private memory and some heap: the growth is taken between the
// first and the last call after the warm-up that had the most frequent
// number of threads. Room for every call's figures is made before the
// first call, so that the report itself holds no more during the calls.
class UsageReport {
 public:
  explicit UsageReport(int calls) : warm_(calls / 5 > 0 ? calls / 5 : 1) {
    usage_.reserve(std::size_t(calls));
  }

  // "call 7: private 1234567 (+8192), heap 456789 (+512), threads 3, GDI 12,
  // USER 40": bytes, and their change since call 1.
  void After(int call, const ProcessUsage& now) {
    usage_.push_back(now);
    const ProcessUsage& first = usage_.front();
    std::printf("call %d: private %lld (%+lld), heap %lld (%+lld)", call,
                static_cast<long long>(now.privateBytes),
                static_cast<long long>(now.privateBytes - first.privateBytes),
                static_cast<long long>(now.heapBytes),
                static_cast<long long>(now.heapBytes - first.heapBytes));
    if (now.threads >= 0) std::printf(", threads %d", now.threads);
    if (now.gdiObjects >= 0) std::printf(", GDI %d", now.gdiObjects);
    if (now.userObjects >= 0) std::printf(", USER %d", now.userObjects);
    std::printf("\n");
  }

  // "growth per call from call 10 to call 50: private 0 bytes, heap 12 bytes"
  void PrintGrowth() const {
    const int calls = int(usage_.size());
    if (calls <= warm_) return;
    std::map<int, int> seen;  // threads -> calls after the warm-up
    for (int i = warm_ - 1; i < calls; ++i) ++seen[usage_[std::size_t(i)].threads];
    int threads = 0, most = 0;
    for (const auto& [count, times] : seen)
      if (times > most) threads = count, most = times;
    int from = -1, to = -1;
    for (int i = warm_ - 1; i < calls; ++i)
      if (usage_[std::size_t(i)].threads == threads) {
        if (from < 0) from = i;
        to = i;
      }
    if (to <= from) return;
    const ProcessUsage& a = usage_[std::size_t(from)];
    const ProcessUsage& b = usage_[std::size_t(to)];
    std::printf("growth per call from call %d to call %d: private %lld bytes, heap %lld bytes\n",
                from + 1, to + 1,
                static_cast<long long>((b.privateBytes - a.privateBytes) / (to - from)),
                static_cast<long long>((b.heapBytes - a.heapBytes) / (to - from)));
  }

 private:
  int warm_;
  std::vector<ProcessUsage> usage_;
};

// "phases of call 1 (ms):" and one line per phase, "  forms  12.345":
// each mark's time since the one before it.
void PrintPhases(int call, const std::vector<vc::PhaseMark>& marks) {
  if (marks.empty()) return;
  std::printf("phases of call %d (ms):\n", call);
  for (std::size_t i = 1; i < marks.size(); ++i)
    std::printf("  %-22s %9.3f\n", marks[i].phase.c_str(),
                double(marks[i].nanoseconds - marks[i - 1].nanoseconds) / 1e6);
  std::printf("  %-22s %9.3f\n", "whole call",
              double(marks.back().nanoseconds - marks.front().nanoseconds) / 1e6);
}

}  // namespace

int RunRun(const Args& args) {
  if (PrintedHelp(args, RunHelp().c_str())) return 0;
  RunOptions o;
  try {
    o = ParseOptions(args);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "calchost run: %s\n%s", e.what(), RunHelp().c_str());
    return 2;
  }
  const std::string hostText = BuildHostText(o);
  if (hostText.size() > o.mapSize)
    throw std::runtime_error("the table text (" + std::to_string(hostText.size()) +
                             " bytes) does not fit the map");

  vc::OverridingPlatform platform(vc::DefaultPlatform());
  if (o.decimalSeparator) platform.SetDecimalSeparator(o.decimalSeparator);
  vc::SetPlatform(&platform);
  auto restorePlatform = vc::ScopeExit([] { vc::SetPlatform(nullptr); });

  vc::HostMapping map(o.mapName.empty() ? DefaultMapName() : o.mapName, o.mapSize);
  std::optional<ModuleHost> module(std::in_place, o.call);
  int result = 0;
  bool settingsGivenBack = true;
  UsageReport usage(o.repeat);
  for (int call = 1; call <= o.repeat; ++call) {
    std::memcpy(map.Data(), hostText.data(), hostText.size());
    std::memset(map.Data() + hostText.size(), 0, o.mapSize - hostText.size());
    FloatingPointCheck check;
    result = module->Call(map.Name(), check);
    PrintPhases(call, module->LastPhases());
    if (check.asked) std::printf("%s\n", check.Describe().c_str());
    settingsGivenBack = settingsGivenBack && check.GivenBack();
    if (o.repeat > 1) usage.After(call, MeasureProcess());
  }
  if (o.repeat > 1) usage.PrintGrowth();
  const std::int64_t freeing = vc::PhaseClockNow();
  module.reset();
  if (o.call.timing)
    std::printf("free library: %.3f ms\n", double(vc::PhaseClockNow() - freeing) / 1e6);

  const char* data = map.Data();
  const std::size_t textLength = strnlen(data, o.mapSize);
  const std::string mapText(data, textLength);
  if (!o.outFile.empty() && !vc::CurrentPlatform().WriteFile(o.outFile, mapText))
    throw std::runtime_error("cannot write " + o.outFile);
  std::printf("CalcModuleRun returned %d\n", result);
  PrintDecodedTable(mapText);
  if (!settingsGivenBack) return 3;
  return result == 0 ? 0 : 1;
}

}  // namespace calchost
