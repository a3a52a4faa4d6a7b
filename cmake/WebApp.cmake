# The browser build of the game: the web backend beside the SDL one, and the page. The program is
# emitted as hexclash.js + hexclash.wasm, with the assets and the interface font packed into
# hexclash.data, next to the game's own index.html (no generated page: emscripten's HTML step
# does not run with Debian's toolchain).
set(HEXCLASH_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page's files are written")
file(GLOB_RECURSE ENGINE_WEB_SOURCES CONFIGURE_DEPENDS engine/platform/web/*.cpp)
hexclash_layer(engine_web SOURCES ${ENGINE_WEB_SOURCES} PUBLIC_LIBS engine INCLUDES ${HEXCLASH_ENGINE_WEB_ROOT})

set(HEXCLASH_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "Interface font packed into the page")
file(GLOB_RECURSE WEB_APP_SOURCES CONFIGURE_DEPENDS apps/hexclash-web/*.cpp)
add_executable(hexclash ${WEB_APP_SOURCES})
target_compile_options(hexclash PRIVATE ${HEXCLASH_WARNINGS})
target_link_libraries(hexclash PRIVATE game engine_sdl engine_web)
set_target_properties(hexclash PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${HEXCLASH_WEB_PAGE_DIR})
target_link_options(hexclash PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sENVIRONMENT=web
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${HEXCLASH_WEB_FONT}@/fonts/DejaVuSans.ttf"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/engine/platform/web/pixel_ratio.js")
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS assets/*)
set_property(TARGET hexclash APPEND PROPERTY LINK_DEPENDS ${HEXCLASH_WEB_FONT} ${WEB_ASSET_FILES}
  ${CMAKE_SOURCE_DIR}/apps/hexclash-web/index.html ${CMAKE_SOURCE_DIR}/apps/hexclash-web/sw.js
  ${CMAKE_SOURCE_DIR}/apps/hexclash-web/manifest.webmanifest
  ${CMAKE_SOURCE_DIR}/engine/platform/web/pixel_ratio.js)  # the page is copied when the program is linked

# The page, its service worker and manifest, and the font's licence, beside the program
# (scripts/web-dist makes the distribution folder from them).
add_custom_command(TARGET hexclash POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/apps/hexclash-web/index.html
          ${CMAKE_SOURCE_DIR}/apps/hexclash-web/sw.js ${CMAKE_SOURCE_DIR}/apps/hexclash-web/manifest.webmanifest
          ${HEXCLASH_WEB_PAGE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright ${HEXCLASH_WEB_PAGE_DIR}/FONT-LICENSE.txt)
