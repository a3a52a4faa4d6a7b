# The libraries of the browser build. SDL2, SDL2_ttf and FreeType are built for
# WebAssembly from Debian's source packages by scripts/build-web into the prefix it passes (their
# CMake packages are found there); the header-only libraries are Debian's own headers, which the
# same script links into that prefix, so no other host header reaches the WebAssembly compiler.
# fmt is used header-only. There is no SQLite: the browser keeps the preferences in its own storage.
# Every compile and link runs with the emscripten configuration scripts/build-web made (its cache
# in build-web/), also when the build is started by hand with cmake --build.
if(HEXCLASH_EM_CONFIG)
  set(launcher ${CMAKE_COMMAND} -E env EM_CONFIG=${HEXCLASH_EM_CONFIG} NODE_PATH=/usr/share/nodejs)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_LINKER_LAUNCHER ${launcher})
endif()

# The game catches exceptions (a broken asset is one clear error): WebAssembly's own exception
# handling costs nothing until one is thrown, unlike emscripten's JavaScript-based kind.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# A coroutine that awaits another hands over to it with a tail call, which WebAssembly has as a
# feature of its own (in every current browser).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# What the C++ library of Debian's emscripten lacks of C++20 (see the header there).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-toolchain)
add_compile_options(-Wno-deprecated-experimental-coroutine)

find_package(SDL2 CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)

add_library(hexclash_web_headers INTERFACE)
target_include_directories(hexclash_web_headers SYSTEM INTERFACE ${HEXCLASH_WEB_PREFIX}/include)
foreach(name glm::glm nlohmann_json::nlohmann_json)
  add_library(${name} ALIAS hexclash_web_headers)
endforeach()
add_library(hexclash_web_fmt INTERFACE)
target_link_libraries(hexclash_web_fmt INTERFACE hexclash_web_headers)
target_compile_definitions(hexclash_web_fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(fmt::fmt ALIAS hexclash_web_fmt)

set(HEXCLASH_SDL_LIBS SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static)
