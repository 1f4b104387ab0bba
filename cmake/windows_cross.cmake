# A Windows build made on another system: GoogleTest built from its sources
# with the same compiler, and the tests run under Wine.

set(CHECK_GTEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built for the target (Debian: googletest)")
if(CHECK_TESTS)
  if(NOT EXISTS ${CHECK_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${CHECK_GTEST_SOURCE}: "
            "install them or configure with -DCHECK_TESTS=OFF")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Its targets come as GTest::gtest and GTest::gtest_main.
  add_subdirectory(${CHECK_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL)
endif()

# CTest starts every test program through this launcher.
find_program(CHECK_WINE wine)
if(CHECK_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CHECK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_run.sh.in
                 ${CMAKE_BINARY_DIR}/wine_run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                  GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine_run)
  # Made by the build, so the first test does not wait for it.
  add_custom_command(OUTPUT ${CHECK_WINE_PREFIX}/system.reg
                     COMMAND ${CMAKE_BINARY_DIR}/wine_run
                     COMMENT "Making the Wine prefix")
  add_custom_target(wine_prefix ALL DEPENDS ${CHECK_WINE_PREFIX}/system.reg)
elseif(CHECK_TESTS AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(WARNING "No wine: the tests are built but cannot run here")
endif()

# The console path, seen through the console that Wine presents on a
# pseudo-terminal.
find_program(CHECK_SCRIPT script)
if(CHECK_TESTS AND CHECK_WINE AND CHECK_SCRIPT)
  add_test(NAME win32_console_under_wine
           COMMAND sh ${PROJECT_SOURCE_DIR}/platform/win32/console_test.sh
                   ${CMAKE_BINARY_DIR}/wine_run $<TARGET_FILE:diepath-check>
                   ${PROJECT_SOURCE_DIR}/examples/accepted)
endif()
