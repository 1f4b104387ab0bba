# add_program_tests(NAME SOURCES ... LIBRARIES ... PROGRAMS KEY=target ...
#                   [DEFINITIONS ...])
# A GoogleTest binary that runs the real programs as child processes: each
# KEY=target gives the definition KEY_PROGRAM, the path the build put that
# program at, and builds it first. The checker's saved fuzz inputs are FUZZ_CORPUS.
function(add_program_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" ""
                        "SOURCES;LIBRARIES;PROGRAMS;DEFINITIONS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} test_support
                        check_warnings GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    FUZZ_CORPUS="${PROJECT_SOURCE_DIR}/fuzz/corpus/checker" ${arg_DEFINITIONS})
  foreach(program IN LISTS arg_PROGRAMS)
    string(REPLACE "=" ";" program ${program})
    list(GET program 0 key)
    list(GET program 1 target)
    target_compile_definitions(${name} PRIVATE
      ${key}_PROGRAM="$<TARGET_FILE:${target}>")
    add_dependencies(${name} ${target})
  endforeach()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "TMPDIR=${CHECK_TEST_TMPDIR}")
endfunction()
