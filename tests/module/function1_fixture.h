#pragma once
// The import window as the module tests drive it: a host folder for card
// files, a real named map holding the host's Helper record, the module run
// through the headless window system with a script of user actions, and
// what the run left in the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/strings.h"
#include "core/services/user_settings.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/function1_form.h"
#include "module/forms/module_run.h"
#include "tests/support/host_map.h"
#include "tests/support/temp_host.h"

namespace vc::test {

class Function1Fixture : public ::testing::Test {
 protected:
  Function1Fixture() { WriteHelper({"2", "1"}); }

  // The map of a calculation (CPID 7) whose Helper record holds `lines`.
  void WriteHelper(const std::vector<std::string>& lines) {
    ExchangeTable table = TableOf({{"CPID", "7"}});
    table.Append();
    table.SetIdent(std::string("Helper"));
    table.SetValueA(JoinLinesCrLf(lines));
    map_.Write(table);
  }
  // The four target lines the user chose on "Einstellen" (-1: none yet).
  static void SetTargets(int telephone, int mobile, int fax, int email) {
    WriteUserSettingInt(kTelTargetKey, telephone);
    WriteUserSettingInt(kCellTargetKey, mobile);
    WriteUserSettingInt(kFaxTargetKey, fax);
    WriteUserSettingInt(kEmailTargetKey, email);
  }
  // One call of the module, the user acting as the script says; every
  // action must have been taken. Committed() then tells whether this call
  // changed the map.
  void Run(const std::vector<ui::UserAction>& script) {
    for (const ui::UserAction& action : script) windows_.Queue(action);
    before_ = map_.Bytes();
    RunCalcModule(map_.Name().c_str());
    EXPECT_TRUE(windows_.ScriptDone());
  }
  bool Committed() const { return map_.Bytes() != before_; }
  std::vector<std::string> Helper() const {
    ExchangeTable table = map_.Table();
    return table.Locate("Helper") ? SplitLines(table.ValueA()) : std::vector<std::string>{};
  }
  std::vector<std::string> Log(const std::string& prefix) const { return windows_.LogLines(prefix); }

  TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  HostMap map_;
  std::string before_;  // the map as the last call found it
};

}  // namespace vc::test
