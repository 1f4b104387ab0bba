# testlib.h is not ours to carry in the source: the build takes the file the
# user names, only at the release the Polygon package is made and tested
# with, testlib 0.9.45 (upstream commit 2d20123984e9479b8a56ebe0d6a51e23ad7c35b3),
# and only with the LICENSE beside it.
#
#   check_testlib_header(path): stops with why when path is not that file.

set(testlib_header_sha256
    bb323e3c89285214966076e0d23d5a295c5f6126da7ff198c1276ddb95ecb1a0)

function(check_testlib_header path)
  if(NOT EXISTS ${path} OR IS_DIRECTORY ${path})
    message(FATAL_ERROR "CHECK_TESTLIB_HEADER: no file ${path}")
  endif()
  file(SHA256 ${path} hash)
  if(NOT hash STREQUAL testlib_header_sha256)
    message(FATAL_ERROR "CHECK_TESTLIB_HEADER: ${path} is not testlib 0.9.45's "
            "testlib.h (SHA-256 ${hash}, not ${testlib_header_sha256})")
  endif()
  get_filename_component(folder ${path} DIRECTORY)
  if(NOT EXISTS ${folder}/LICENSE)
    message(FATAL_ERROR "CHECK_TESTLIB_HEADER: testlib's LICENSE must be beside it, in ${folder}")
  endif()
endfunction()
