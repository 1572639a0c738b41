#include "module/forms/module_run.h"

#include <exception>
#include <string>

#include "core/base/phase_marks.h"
#include "core/platform/floating_point.h"
#include "core/ui/window_system.h"
#include "module/forms/function1_form.h"

namespace vc {

namespace {

void ShowPlain(const std::string& text) {
  try {
    if (ui::WindowSystem* ws = ui::ActiveWindowSystem()) ws->ShowPlainMessage(text);
  } catch (...) {
  }
}

}  // namespace

int RunCalcModule(const char* mapName) noexcept {
  // Masked floating-point exceptions for the whole call, the caller's
  // settings back at its end (floating_point.h).
  MaskedFloatingPoint floatingPoint;
  // A host cannot catch a C++ exception: every error ends here. The first
  // error is the one the user sees; the clean-up runs regardless.
  std::string error;
  auto remember = [&error](const char* text) {
    if (error.empty()) error = text && *text ? text : "Unbekannter Fehler";
  };
  ui::Owned<TFFunction1> form;
  try {
    form = ui::Form::Create<TFFunction1>(nullptr);
    MarkPhaseEnd("forms");
    form->OpenExchange(mapName ? mapName : "");
    MarkPhaseEnd("map");
    form->ShowModal();
    MarkPhaseEnd("window");
  } catch (const std::exception& e) {
    remember(e.what());
  } catch (...) {
    remember(nullptr);
  }
  if (form) {
    try {
      form->CloseExchange();
    } catch (const std::exception& e) {
      remember(e.what());
    } catch (...) {
      remember(nullptr);
    }
    try {
      form.reset();
    } catch (...) {
      remember(nullptr);
    }
  }
  MarkPhaseEnd("close");
  if (!error.empty()) ShowPlain(error);
  return 0;
}

}  // namespace vc
