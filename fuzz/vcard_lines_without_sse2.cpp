// The card reader's line walk as the shipped 32-bit module compiles it:
// mingw's i686 target has no SSE2, so the walk takes its portable path
// (the same choice as core/base/byte_scan.h). Built with -mno-sse2 by
// fuzz/CMakeLists.txt; the #undef keeps the choice should a compiler still
// announce SSE2.
#undef __SSE2__
#include "core/vcard/vcard_lines.cpp"
