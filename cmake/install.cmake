# What `cmake --install` and the Debian package put on a judge: the checker,
# its front-ends and the jury's tools, with a manual page each.
include(GNUInstallDirs)

# Every program that add_diepath_program made.
get_property(check_programs GLOBAL PROPERTY DIEPATH_PROGRAMS)
install(TARGETS ${check_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The pages carry the version in their footer.
set(VERSION ${PROJECT_VERSION})
foreach(program ${check_programs})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/man/${program}.1.in)
    message(FATAL_ERROR "${program} is installed without man/${program}.1.in")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/man/${program}.1.in
                 ${PROJECT_BINARY_DIR}/man/${program}.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME die-path-checker)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT
    "Die-path checker maintainers <maintainers@users.noreply.c-seed-b11b40fd.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "contest checker for the die-rolling path problem")
set(CPACK_PACKAGE_DESCRIPTION
    "diepath-check judges a contestant's path of a die rolled over a board
against the test and the jury's answer, in its native protocol (exit
0/1/2/5, texts in code page 866, an optional result file).
diepath-check-kattis, diepath-check-cms and diepath-check-ejudge report the
same verdict in the protocols of Kattis and DOMjudge, CMS and ejudge. The
jury's tools diepath-gen, diepath-validate, diepath-solve and
diepath-explain generate, validate and solve tests and explain a verdict.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The tools link the C++ library dynamically; the checkers are static.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
