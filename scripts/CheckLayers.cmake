# Fails when one of FILES includes an SDL header, naming each file and line. Run by the build
# (the layer_check target) over the engine outside engine/platform/sdl and the game: SDL's headers
# are on the system include path, so the layers' include roots alone cannot keep them out.
set(violations "")
foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|SDL2/)")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND violations "\n  ${file}: ${line}")
  endforeach()
endforeach()
if(violations)
  message(FATAL_ERROR "only engine/platform/sdl may include SDL:${violations}")
endif()
file(TOUCH ${STAMP})
