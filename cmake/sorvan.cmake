# Helpers for declaring tests, so every folder declares them the same way.

# Every unit test executable joins this target; the sanitizer build builds only it.
add_custom_target(unit_tests)

# sorvan_unit_test(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable whose cases run as separate ctest entries labelled "unit".
function(sorvan_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    # Two properties, one value each: the discovered tests would split a list of variables.
    PROPERTIES LABELS unit ENVIRONMENT "SORVAN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "SORVAN_BIN_DIR=set:${SORVAN_BIN_DIR}"
    DISCOVERY_TIMEOUT 60)
  add_dependencies(unit_tests ${name})
endfunction()

# sorvan_e2e_test(<name> COMMAND <command...>)
# A test that drives the real programs; labelled "e2e". The command sees where the
# programs and the sources are through SORVAN_BIN_DIR and SORVAN_SOURCE_DIR.
function(sorvan_e2e_test name)
  cmake_parse_arguments(T "" "" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${T_COMMAND} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 300
    ENVIRONMENT "SORVAN_SOURCE_DIR=${CMAKE_SOURCE_DIR};SORVAN_BIN_DIR=${SORVAN_BIN_DIR};SORVAN_DISPLAY=headless")
endfunction()
