# Fails when one of FILES breaks a layer boundary that the include roots alone cannot keep, naming
# each file and line. Run by the build (the layer_check target) before the engine and the game
# compile, over every file of engine/, game/ and apps/ (paths under ROOT); the LayerCheck tests run
# it over tests/data/layer-check, a small tree of files that each break one rule. Refused:
#   - an SDL header outside engine/platform/sdl and apps/ (SDL sits on the system include path);
#   - an emscripten header outside engine/platform/web (it sits on the web toolchain's path);
#   - a relative include whose "../" climbs into another layer ("../../game/...",
#     "../../engine/platform/sdl/..."), which would reach past the include roots;
#   - an include through a macro (#include SOME_HEADER), which no reader or check can follow.
set(violations "")

# The layer a path under ROOT belongs to: the most specific folder that is a layer of its own.
function(layer_of path out)
  foreach(layer engine/platform/sdl engine/platform/web engine game/Core game/Services game/Simulation game
                apps/hexclash-web apps/hexclash)
    if(path MATCHES "^${layer}/")
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "outside the layers" PARENT_SCOPE)
endfunction()

function(refuse file line why)
  string(STRIP "${line}" line)
  set(violations "${violations}\n  ${file}: ${line} (${why})" PARENT_SCOPE)
endfunction()

foreach(file IN LISTS FILES)
  file(RELATIVE_PATH relative ${ROOT} ${file})
  layer_of(${relative} layer)
  get_filename_component(folder ${relative} DIRECTORY)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
      refuse(${relative} "${line}" "an include through a macro")
      continue()
    endif()
    set(header ${CMAKE_MATCH_2})
    if(header MATCHES "^(SDL|SDL2/)" AND NOT layer MATCHES "^(engine/platform/sdl|apps/)")
      refuse(${relative} "${line}" "only engine/platform/sdl may include SDL")
    elseif(header MATCHES "^emscripten" AND NOT layer STREQUAL "engine/platform/web")
      refuse(${relative} "${line}" "only engine/platform/web may include emscripten")
    elseif(header MATCHES "(^|/)\\.\\./")
      cmake_path(SET target NORMALIZE "${folder}/${header}")
      layer_of(${target} targetLayer)
      if(NOT targetLayer STREQUAL layer)
        refuse(${relative} "${line}" "climbs from ${layer} into ${targetLayer}")
      endif()
    endif()
  endforeach()
endforeach()
if(violations)
  message(FATAL_ERROR "an include breaks a layer boundary:${violations}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
