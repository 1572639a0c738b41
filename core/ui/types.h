#pragma once
// Plain value types of the window framework: bounds, keys, modal results
// and the message numbers the forms use. Colours and fonts are the ones of
// the whole framework (core/graphics).
#include "core/graphics/colour.h"
#include "core/graphics/font.h"

namespace vc::ui {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

// What a frame adds around a client area, both edges together.
struct Extent {
  int width = 0, height = 0;
};

enum class Align { None, Top, Bottom, Left, Right, Client };

enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Virtual key codes the forms react to (the Windows values).
enum Key : int {
  VK_BACK_ = 8, VK_TAB_ = 9, VK_RETURN_ = 13, VK_SHIFT_ = 16, VK_CONTROL_ = 17, VK_MENU_ = 18,
  VK_ESCAPE_ = 27, VK_SPACE_ = 32, VK_LEFT_ = 37, VK_UP_ = 38, VK_RIGHT_ = 39, VK_DOWN_ = 40,
  VK_F1_ = 112, VK_F3_ = 114
};

struct ShiftState {
  bool shift = false, ctrl = false, alt = false;
  bool Any() const { return shift || ctrl || alt; }
};

// Window messages the forms post to themselves.
constexpr unsigned WM_CLOSE_ = 0x0010;
constexpr unsigned WM_USER_ = 0x0400;
constexpr unsigned WM_STARTMODULE = WM_USER_ + 1;  // 1025

// Screen cursors: the system's default and the framework's own numbers.
constexpr int crDefault = 0;
constexpr int crHourGlass = -11;
constexpr int crHandPoint = -21;
constexpr int crXHand = 17779;
constexpr int crXMagnify = 17780;
constexpr int crXMove = 17782;
constexpr int crWaitAnimated = 17786;
constexpr int crPrintAnimated = 17787;
constexpr int crPdfAnimated = 17788;

}  // namespace vc::ui
