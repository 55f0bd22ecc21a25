# Runs the generator into a scratch folder and fails when its output differs from the committed
# model files: `cmake -DGENERATOR=... -DCOMMITTED=... -DSCRATCH=... -P CheckCharacters.cmake`.
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_characters failed (${status})")
endif()
foreach(name girl.glb boy.glb)
  file(SHA256 "${SCRATCH}/${name}" fresh)
  file(SHA256 "${COMMITTED}/${name}" committed)
  if(NOT fresh STREQUAL committed)
    message(FATAL_ERROR "content/characters/${name} is not what tools/characters makes; run `make characters`")
  endif()
endforeach()
