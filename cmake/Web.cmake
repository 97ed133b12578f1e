# SF_WEB_DEPS: the install prefix of scripts/web/build-deps.sh, from the environment variable of
# the same name when it is set (a later configure without it keeps the last one).
set(SF_WEB_DEPS "" CACHE PATH "The libraries built for the web")
if(NOT "$ENV{SF_WEB_DEPS}" STREQUAL "")
  set(SF_WEB_DEPS "$ENV{SF_WEB_DEPS}" CACHE PATH "The libraries built for the web" FORCE)
endif()
if(NOT EXISTS "${SF_WEB_DEPS}/include")
  message(FATAL_ERROR "SF_WEB_DEPS must name the folder scripts/web/build-deps.sh printed")
endif()
# Before the Emscripten sysroot, whose own SDL2 files would pull in its download-only port.
list(PREPEND CMAKE_FIND_ROOT_PATH ${SF_WEB_DEPS})
list(PREPEND CMAKE_PREFIX_PATH ${SF_WEB_DEPS})

# The browser build: the same libraries and game as the native one, compiled by Emscripten
# against libraries built from Debian's sources (scripts/web/build-deps.sh, found through
# CMAKE_FIND_ROOT_PATH), linked into one page: stickfling.html, .js, .wasm and .data (the assets
# and fonts, preloaded into the page's memory file system).

# The game reads bad input through exceptions (damaged saves, prefabs, answers): they must work.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The packaged C++ library keeps coroutines under std::experimental; see cmake/web/include.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/web/prelude.h")
# EM_ASM blocks name their arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension)
# The web libraries' headers stand where /usr/include stands for the native build.
include_directories(SYSTEM ${SF_WEB_DEPS}/include)

# SDL2_image decodes PNG with its bundled stb_image, yet its CMake file still asks for libpng.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()

# The libraries' own CMake files name their static builds "-static"; the game links the usual
# names.
macro(sf_web_library_names)
  foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
    if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
      add_library(${lib}::${lib} INTERFACE IMPORTED)
      set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
    endif()
  endforeach()
endmacro()

# sf_web_page(TARGET): the executable becomes the page in the build folder's top.
function(sf_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  set(fonts)
  foreach(font /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
               /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
               /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
    if(EXISTS ${font})
      list(APPEND fonts "SHELL:--preload-file ${font}@${font}")
    endif()
  endforeach()
  target_link_options(${target} PRIVATE
    -sUSE_SDL=0 -sMINIFY_HTML=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    # SDL's audio resumes the browser's audio context on the first touch, as browsers require.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json"
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file *.py"
    ${fonts})
  # The page is relinked when what it packs changes.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${web}/pre.js
    ${packed})
endfunction()
