# Installs the build into a scratch prefix and unpacks the Debian package
# that cpack made, then runs the installed checker on the bundled example it
# installed, from each.
# cmake -DBUILD=... -DSOURCE=... -DSCRATCH=...
#       [-DPACKAGE_DIR=... -DPACKAGE_VERSION=... -DDPKG_DEB=...]
#       -P install_test.cmake

cmake_minimum_required(VERSION 3.20)

set(programs diepath-check diepath-check-kattis diepath-check-cms
    diepath-check-ejudge diepath-check-testlib diepath-solve diepath-gen diepath-validate
    diepath-explain diepath-judge)
set(documents share/doc/die-path-checker)

function(expect_accepted check example)
  # Through a file: execute_process would drop the carriage return.
  execute_process(
    COMMAND ${check} ${example}/input.txt ${example}/output.txt ${example}/answer.txt
    RESULT_VARIABLE status OUTPUT_FILE ${SCRATCH}/console)
  file(READ ${SCRATCH}/console console HEX)
  if(NOT status EQUAL 0 OR NOT console STREQUAL "6f6b20200d0a")  # "ok  \r\n"
    message(FATAL_ERROR "${check} on the example: status ${status}, printed ${console} (hex)")
  endif()
endfunction()

# The programs above at least, a page for every program there (gzipped
# where the build had gzip), the licences, both changelogs and the example.
function(expect_installed root)
  file(GLOB installed RELATIVE ${root}/bin ${root}/bin/*)
  set(files ${documents}/copyright ${documents}/examples/accepted/input.txt)
  foreach(changelog changelog changelog.Debian)
    if(EXISTS ${root}/${documents}/${changelog})
      list(APPEND files ${documents}/${changelog})
    else()
      list(APPEND files ${documents}/${changelog}.gz)
    endif()
  endforeach()
  foreach(program ${programs} ${installed})
    list(APPEND files bin/${program})
    if(EXISTS ${root}/share/man/man1/${program}.1)
      list(APPEND files share/man/man1/${program}.1)
    else()
      list(APPEND files share/man/man1/${program}.1.gz)
    endif()
  endforeach()
  foreach(file ${files})
    if(NOT EXISTS ${root}/${file})
      message(FATAL_ERROR "not installed: ${root}/${file}")
    endif()
  endforeach()
  expect_accepted(${root}/bin/diepath-check ${root}/${documents}/examples/accepted)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${SCRATCH}/prefix
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
expect_installed(${SCRATCH}/prefix)

# Each page renders without a warning.
find_program(GROFF groff)
if(GROFF)
  foreach(program ${programs})
    execute_process(
      COMMAND ${GROFF} -man -ww -z -Tutf8 ${BUILD}/man/${program}.1
      RESULT_VARIABLE status ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
      message(FATAL_ERROR "manual page ${program}.1: ${warnings}")
    endif()
  endforeach()
endif()

if(NOT PACKAGE_DIR)
  message(STATUS "no Debian package made: only the install is tried")
  file(REMOVE_RECURSE ${SCRATCH})
  return()
endif()
file(GLOB package ${PACKAGE_DIR}/*.deb)
if(NOT package)
  message(FATAL_ERROR "no package in ${PACKAGE_DIR}")
endif()
foreach(field Package Version Maintainer Description)
  execute_process(COMMAND ${DPKG_DEB} --field ${package} ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(value STREQUAL "")
    message(FATAL_ERROR "the package has no ${field}")
  endif()
  set(deb_${field} "${value}")
endforeach()
if(NOT deb_Package STREQUAL "die-path-checker"
   OR NOT deb_Version STREQUAL "${PACKAGE_VERSION}")
  message(FATAL_ERROR "package ${deb_Package} ${deb_Version}, "
          "expected die-path-checker ${PACKAGE_VERSION}")
endif()
# What dpkg -i would unpack, unpacked into a scratch root instead.
execute_process(COMMAND ${DPKG_DEB} -x ${package} ${SCRATCH}/root RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed: ${status}")
endif()
expect_installed(${SCRATCH}/root/usr)
file(REMOVE_RECURSE ${SCRATCH})
