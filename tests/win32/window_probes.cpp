/*
 * Reads, from another thread, which window holds the keyboard focus in a given thread, and
 * captures what a window's client area paints so that two such captures can be counted apart pixel
 * by pixel.
 */
#include "tests/win32/window_probes.h"

#include "shell/win32/gdi_helpers.h"

namespace vc::test {

HWND FocusIn(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // cbSize must be set before the call; a failed call yields nullptr.
  return ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

std::vector<unsigned> PixelsOf(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  // The client rectangle starts at 0,0, so right and bottom are the width and height.
  win::MemoryCanvas canvas(client.right, client.bottom);
  ::SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  std::vector<unsigned> pixels;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) pixels.push_back(canvas.Pixel(x, y));
  return pixels;
}

std::size_t PixelsChanged(const std::vector<unsigned>& before, const std::vector<unsigned>& after) {
  // A length difference counts as changed pixels. For 100 pixels before, 90 after and 3 differing
  // in the common 90, the result is 13.
  std::size_t changed = before.size() > after.size() ? before.size() - after.size()
                                                     : after.size() - before.size();
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) changed += before[i] != after[i];
  return changed;
}

}  // namespace vc::test
