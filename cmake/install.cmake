# What `cmake --install` and the Debian package put on a judge: the checker,
# its front-ends and the jury's tools, with a manual page each, and the
# package's documents.
include(GNUInstallDirs)

set(CHECK_PACKAGE die-path-checker)
# The Debian revision of this release's package.
set(CHECK_DEBIAN_REVISION 1)
set(check_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CHECK_PACKAGE})

# The version is set once, in project(); the changelogs must name it.
file(STRINGS ${PROJECT_SOURCE_DIR}/package/debian/changelog debian_top LIMIT_COUNT 1)
if(NOT debian_top MATCHES "^${CHECK_PACKAGE} \\(${PROJECT_VERSION}-${CHECK_DEBIAN_REVISION}\\) ")
  message(FATAL_ERROR "package/debian/changelog starts with \"${debian_top}\", "
          "not an entry for ${PROJECT_VERSION}-${CHECK_DEBIAN_REVISION}")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog_top REGEX "^## " LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^## ${PROJECT_VERSION} ")
  message(FATAL_ERROR "CHANGELOG.md's first version is \"${changelog_top}\", "
          "not ${PROJECT_VERSION}")
endif()

# Every program that add_diepath_program made.
get_property(check_programs GLOBAL PROPERTY DIEPATH_PROGRAMS)
install(TARGETS ${check_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and changelogs go in gzipped at -9 with no name or time
# stamp, as Debian wants them; without gzip, as they are.
find_program(CHECK_GZIP gzip)
set(gzipped "")
function(install_gzipped source gzipped_file destination)
  if(NOT CHECK_GZIP)
    get_filename_component(name ${gzipped_file} NAME_WLE)
    install(FILES ${source} DESTINATION ${destination} RENAME ${name})
    return()
  endif()
  add_custom_command(OUTPUT ${gzipped_file}
    COMMAND sh -c "\"$0\" -9n -c \"$1\" >\"$2\"" ${CHECK_GZIP} ${source}
            ${gzipped_file}
    DEPENDS ${source}
    VERBATIM)
  install(FILES ${gzipped_file} DESTINATION ${destination})
  set(gzipped ${gzipped} ${gzipped_file} PARENT_SCOPE)
endfunction()

# The pages carry the version in their footer.
set(VERSION ${PROJECT_VERSION})
foreach(program ${check_programs})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/man/${program}.1.in)
    message(FATAL_ERROR "${program} is installed without man/${program}.1.in")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/man/${program}.1.in
                 ${PROJECT_BINARY_DIR}/man/${program}.1 @ONLY)
  install_gzipped(${PROJECT_BINARY_DIR}/man/${program}.1
                  ${PROJECT_BINARY_DIR}/man/${program}.1.gz
                  ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/doc)
install_gzipped(${PROJECT_SOURCE_DIR}/CHANGELOG.md
                ${PROJECT_BINARY_DIR}/doc/changelog.gz ${check_doc_dir})
install_gzipped(${PROJECT_SOURCE_DIR}/package/debian/changelog
                ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz ${check_doc_dir})
add_custom_target(gzipped_documents ALL DEPENDS ${gzipped})
install(FILES ${PROJECT_SOURCE_DIR}/package/debian/copyright
        DESTINATION ${check_doc_dir})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
        DESTINATION ${check_doc_dir}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/package/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME ${CHECK_PACKAGE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CHECK_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CHECK_DEBIAN_REVISION})
set(CPACK_PACKAGE_CONTACT
    "Die-path checker maintainers <maintainers@users.noreply.c-seed-b11b40fd.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "contest checker for the die-rolling path problem")
set(CPACK_PACKAGE_DESCRIPTION
    "diepath-check judges a contestant's path of a die rolled over a board
against the test and the jury's answer, in its native protocol (exit
0/1/2/5, texts in code page 866, an optional result file).
diepath-check-kattis, diepath-check-cms (and diepath-check-cms-en, in
English), diepath-check-ejudge and diepath-check-testlib report the same
verdict in the protocols of Kattis and DOMjudge, CMS, ejudge and testlib
(Polygon, Codeforces, PCMS2). The
jury's tools diepath-gen, diepath-validate, diepath-solve and
diepath-explain generate, validate and solve tests and explain a verdict;
diepath-judge runs a solution on a test set or on random tests.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The tools link the C++ library dynamically; the checkers are static.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
