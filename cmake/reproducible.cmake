# The shipped Windows files are reproducible: the same commit gives the same
# bytes in any folder, at any time (scripts/check-reproducible.sh holds it).
#   - Paths the compiler writes into objects (__FILE__, debug info) name the
#     source and build trees relative to their top, not where they lie. The
#     build tree comes second: it may lie inside the source tree, and the
#     later of two matching maps wins.
#   - The linker writes 0 for the time stamps of the PE header and of the
#     export table; the header's checksum then follows the bytes alone.
#   - Sources are listed by CMake's GLOB, which sorts them, and the archiver
#     writes no dates, owners or modes (mingw's ar is deterministic).
#   - windres writes no time stamp into the resource directory.
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(
    $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>
    $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}/=>)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
