#pragma once
// The virtual key codes of Windows, the numbers keys arrive with on every
// platform of this system.
namespace vc::vk {

constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
              Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              Apps = 93, F1 = 112, F2 = 113, F3 = 114, F8 = 119, F10 = 121;

}  // namespace vc::vk
