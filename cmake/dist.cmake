# The release package of the shipped 32-bit tree: `make dist` (or the target
# dist) writes vcardmod-<version>-win32.zip into VC_DIST_DIR with the module,
# calchost.exe, the integrator's and the user's documents, CHANGELOG.md and
# SHA256SUMS (scripts/make_dist.py). The version is project(VERSION), the
# one the DLL's version resource carries.
set(VC_DIST_DIR ${CMAKE_BINARY_DIR}/dist CACHE PATH "Where the release package is written")
# Only the package needs Python: a tree without it still builds.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  add_custom_target(dist COMMAND ${CMAKE_COMMAND} -E echo "make dist needs python3" COMMAND ${CMAKE_COMMAND} -E false)
  return()
endif()
add_custom_target(dist
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make_dist.py
          --version ${PROJECT_VERSION}
          --source ${CMAKE_SOURCE_DIR}
          --output ${VC_DIST_DIR}/vcardmod-${PROJECT_VERSION}-win32.zip
          --binary $<TARGET_FILE:vcardmod>
          --binary $<TARGET_FILE:calchost>
          --forbid ${CMAKE_SOURCE_DIR}
          --forbid ${CMAKE_BINARY_DIR}
  DEPENDS vcardmod calchost
  VERBATIM)
