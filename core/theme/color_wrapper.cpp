/*
 * Reads the scheme file beside the host program and applies it to one form through
 * ApplyColourScheme. When the file's first line asks for it, it also writes the walk's names to a
 * debug file. RegisterColorWrapper makes the applier reachable by class name, which is how form
 * preparation calls it.
 */
#include "core/theme/color_wrapper.h"

#include <memory>
#include <vector>

#include "core/base/strings.h"
#include "core/platform/paths.h"
#include "core/platform/platform.h"
#include "core/theme/scheme_walk.h"
#include "core/ui/component.h"

namespace vc {

namespace {

constexpr const char* kDebugOutputLine = "DEBUGOUTPUT";

void WriteDebugOutput(ui::Component& form) {
  std::vector<std::string> names;
  WriteSchemeNameList(form, names);
  const std::string folder = HostProgramFolder() + "DEBUGSKIN";
  Platform& platform = CurrentPlatform();
  platform.CreateDirectories(folder);
  platform.WriteFile(folder + "\\" + form.Name() + "-DEBUG.DAT", JoinLinesCrLf(names));
}

}  // namespace

std::string ColourSchemeFileName() { return CurrentPlatform().HostProgramPath() + ".SKM"; }

void TColorWrapper::SetProperties(ui::Component& form) {
  try {
    const std::string fileName = ColourSchemeFileName();
    Platform& platform = CurrentPlatform();
    if (!platform.FileExists(fileName)) return;
    std::string text;
    // A failed read leaves the text empty, so the scheme is empty and the form is left untouched.
    if (!platform.ReadFile(fileName, text)) text.clear();
    const ColourScheme scheme(text);
    if (scheme.Empty()) return;
    ApplyColourScheme(form.Name() + ".", form, scheme, true);
    // Only the very first line counts, and only when it is exactly "DEBUGOUTPUT". The colours are
    // applied before the names are written.
    if (scheme.Lines().front() == kDebugOutputLine) WriteDebugOutput(form);
  } catch (...) {
    // The form keeps the colours it has.
  }
}

void RegisterColorWrapper() {
  ui::RegisteredClass wrapper;
  wrapper.name = "TColorWrapper";
  wrapper.create = [] { return std::make_unique<TColorWrapper>(); };
  wrapper.methods["SetProperties"] = [](ui::RegisteredObject& self, ui::Component& form) {
    // The cast guards against an object of another class reaching this method; in that case
    // nothing happens.
    if (auto* applier = dynamic_cast<TColorWrapper*>(&self)) applier->SetProperties(form);
  };
  ui::RegisterNamedClass(std::move(wrapper));
}

}  // namespace vc
