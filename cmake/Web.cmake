# The browser build (emscripten, `make web`): the same layers as the desktop from the same sources,
# minus what cannot exist in a page, plus the page's entry point in app/web. SDL2, Bullet and SQLite
# come from the folders scripts/web-deps.sh fills; the header-only libraries from Debian's own.
set(BELLYBASH_WEB_SDL2 "" CACHE PATH "SDL2 built for the web (scripts/web-deps.sh)")
set(BELLYBASH_WEB_BULLET "" CACHE PATH "Bullet built for the web (scripts/web-deps.sh)")
set(BELLYBASH_WEB_SQLITE "" CACHE PATH "SQLite built for the web (scripts/web-deps.sh)")
foreach(dep BELLYBASH_WEB_SDL2 BELLYBASH_WEB_BULLET BELLYBASH_WEB_SQLITE)
  if(NOT EXISTS "${${dep}}/.built")
    message(FATAL_ERROR "${dep} is not a folder built by scripts/web-deps.sh; run `make web`")
  endif()
endforeach()

# Only the header-only libraries of /usr/include, through a folder of links: the whole of
# /usr/include would put the desktop's C library before emscripten's.
set(WEB_SYSTEM_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${WEB_SYSTEM_HEADERS})
foreach(dir nlohmann glm tweeny stb tiny_gltf.h)
  if(NOT EXISTS ${WEB_SYSTEM_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${WEB_SYSTEM_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()

# The stand-ins for what this toolchain's standard library lacks come first on the include path,
# as system headers (they reach the library's own through #include_next).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
include_directories(${CMAKE_SOURCE_DIR})
include_directories(SYSTEM ${WEB_SYSTEM_HEADERS} ${WEB_SYSTEM_HEADERS}/stb ${BELLYBASH_WEB_BULLET}/include/bullet
                    ${BELLYBASH_WEB_SQLITE}/include)
# -I, not -isystem: emcc puts its old SDL 1 headers among the system ones, ahead of these.
include_directories(${BELLYBASH_WEB_SDL2}/include/SDL2)
# WebGL 2 has no texture swizzle (engine/platform/TextureCache.cpp).
add_compile_definitions(BELLYBASH_VERSION="${PROJECT_VERSION}" BELLYBASH_CONTENT_DIR="/content" BELLYBASH_GL_NO_SWIZZLE)
# Coroutines come from the library's experimental header; clang warns about that name only.
add_compile_options(-Wno-deprecated-experimental-coroutine -fwasm-exceptions -Oz -flto)

bellybash_glob(WEB_ENGINE_SOURCES engine/*/*.cpp)
bellybash_glob(WEB_GAME_SOURCES game/*.cpp)
bellybash_glob(WEB_CONTENT_SOURCES content/*.cpp)
bellybash_glob(WEB_APP_SOURCES app/*.cpp)
# Left out of a page: the desktop's main and command line (the page has its own), the window
# module's loading, the balance tool and the replay of recordings, the data folder and instance
# lock of the desktop (the page keeps progress in the browser and locks it there), and the desktop's
# error box, log file and crash report (the page shows its errors itself).
list(FILTER WEB_APP_SOURCES EXCLUDE REGEX
     "/app/(main|cli/GameApp|cli/DataDirectory|cli/InstanceLock|balance/[^/]*|recording/Replay|window/WindowModule|window/WindowedModuleEntry|window/WindowedErrorBox|window/PinnedLibraries|diagnostics/[^/]*)\\.cpp$")

add_executable(bellybash ${WEB_ENGINE_SOURCES} ${WEB_GAME_SOURCES} ${WEB_CONTENT_SOURCES} ${WEB_APP_SOURCES}
                         web/compat/FloatChars.cpp)
target_link_libraries(bellybash PRIVATE ${BELLYBASH_WEB_SDL2}/lib/libSDL2.a
                      ${BELLYBASH_WEB_BULLET}/lib/libBulletDynamics.a ${BELLYBASH_WEB_BULLET}/lib/libBulletCollision.a
                      ${BELLYBASH_WEB_BULLET}/lib/libLinearMath.a ${BELLYBASH_WEB_SQLITE}/lib/libsqlite3.a)

# The level files, the character models, the translations and the font, at the paths the game
# reads them from.
set(WEB_FONT /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
target_link_options(bellybash PRIVATE
  -fwasm-exceptions -Oz -flto
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lGL -lopenal -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/levels@/content/levels"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/characters@/content/characters"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/lang@/content/lang"
  "SHELL:--preload-file ${WEB_FONT}@${WEB_FONT}")
set_target_properties(bellybash PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
