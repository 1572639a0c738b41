#pragma once
// <windows.h> for the shell's files, without the macros that would rename
// the framework's own functions: PostMessage and ShellExecute are members
// of the window system and the forms, and min/max are std's.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#undef PostMessage
#undef ShellExecute
