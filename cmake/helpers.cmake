# Collects the sources of one folder tree; new files are picked up on the
# next build without touching any CMakeLists.
function(vc_glob_sources out)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
