#include "core/links/system_shell.h"

namespace vc {

namespace {
SystemShell* g_shell = nullptr;  // not owned
}

SystemShell& CurrentSystemShell() { return g_shell ? *g_shell : DefaultSystemShell(); }

void SetSystemShell(SystemShell* shell) { g_shell = shell; }

ScopedSystemShell::ScopedSystemShell(SystemShell& shell) : previous_(g_shell) { g_shell = &shell; }

ScopedSystemShell::~ScopedSystemShell() { g_shell = previous_; }

}  // namespace vc
