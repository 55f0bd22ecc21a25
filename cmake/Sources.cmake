# Source lists are globbed so a new file in a subsystem folder needs no CMake edit;
# CONFIGURE_DEPENDS makes the build notice added and removed files.
function(bellybash_glob out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
