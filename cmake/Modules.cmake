# sf_module(NAME SOURCES ... DEPS ...)
# One static library per engine or game module, named sf_<NAME>, whose include root is the
# project root so that code includes "engine/scene/GameObject.h".
function(sf_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(sf_${name} STATIC ${ARG_SOURCES})
  target_include_directories(sf_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(sf_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# sf_test(NAME SOURCES ... DEPS ...)
# A GoogleTest binary registered with CTest; test cases are discovered at test time. Each case is
# labelled with its folder under tests/, so `ctest -L ui` runs the tests of one module.
function(sf_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  # TestEnvironment.cpp is compiled into every test binary so its start-up code always runs.
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main sf_testsupport)
  get_filename_component(module ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${module})
endfunction()

# sf_bench(NAME SOURCES ... DEPS ...)
function(sf_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()
