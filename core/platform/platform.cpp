#include "core/platform/platform.h"

namespace vc {

namespace {
Platform* g_platform = nullptr;  // not owned
}

Platform& CurrentPlatform() { return g_platform ? *g_platform : DefaultPlatform(); }

void SetPlatform(Platform* platform) { g_platform = platform; }

}  // namespace vc
