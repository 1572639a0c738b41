#pragma once
// <windows.h> for the shell's files, without the macros that would rename
// the framework's own functions: PostMessage, ShellExecute and
// FindExecutable are members of the window system, the forms and the
// system shell, and min/max are std's.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#undef PostMessage
#undef ShellExecute
#undef FindExecutable
