# sf_game_module(NAME DEPS ...)
# One library per game folder, named sf_NAME, holding every .cpp of the folder (a file added
# there needs no edit). DEPS are the folders below it that tools/architecture/layers.txt allows
# and the engine modules it uses; the include-graph test keeps the sources to the same edges.
# A folder with no sources yet is an interface library that only carries its edges.
function(sf_game_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    sf_module(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  else()
    add_library(sf_${name} INTERFACE)
    target_include_directories(sf_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(sf_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
