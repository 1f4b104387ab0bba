# files/check.cpp of the Polygon package: the checker's real sources and
# package/polygon/testlib_check.cc joined into one file (amalgamate.cmake),
# then made to build as C++17 too, since Polygon, ejudge and CMS build a
# checker with their compilers' C++17. Each change below names the text it
# replaces, and a text that is no longer there stops the build, so that a
# change of the sources is seen here.
#
#   polygon_check_source(OUTPUT file SOURCES a.cc... ROOT dir)

include(${CMAKE_CURRENT_LIST_DIR}/../amalgamate.cmake)
set(polygon_source_folder ${CMAKE_CURRENT_LIST_DIR})

# Replaces from the first `begin` to the end of the next `end` after it
# with text kept for C++20 and `fallback` for anything older.
function(polygon_wrap content begin end fallback result)
  string(FIND "${content}" "${begin}" from)
  if(from LESS 0)
    message(FATAL_ERROR "check.cpp: cannot find \"${begin}\" to make it build as C++17")
  endif()
  string(SUBSTRING "${content}" ${from} -1 rest)
  string(FIND "${rest}" "${end}" to)
  if(to LESS 0)
    message(FATAL_ERROR "check.cpp: cannot find \"${end}\" after \"${begin}\"")
  endif()
  string(LENGTH "${end}" endLength)
  math(EXPR to "${to} + ${endLength}")
  string(SUBSTRING "${rest}" 0 ${to} kept)
  string(SUBSTRING "${rest}" ${to} -1 after)
  string(SUBSTRING "${content}" 0 ${from} before)
  set(${result} "${before}#if __cplusplus >= 202002L\n${kept}#else\n${fallback}#endif\n${after}"
      PARENT_SCOPE)
endfunction()

function(polygon_replace content old new result)
  string(FIND "${content}" "${old}" at)
  if(at LESS 0)
    message(FATAL_ERROR "check.cpp: cannot find \"${old}\" to make it build as C++17")
  endif()
  string(REPLACE "${old}" "${new}" content "${content}")
  set(${result} "${content}" PARENT_SCOPE)
endfunction()

function(polygon_check_source)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;ROOT" "SOURCES")
  amalgamate(OUTPUT ${arg_OUTPUT} SOURCES ${arg_SOURCES} INCLUDE_DIRS ${arg_ROOT})
  file(READ ${arg_OUTPUT} text)
  file(READ ${polygon_source_folder}/cxx17_literal.h literal)
  polygon_wrap("${text}" "template <size_t N>\nstruct Utf8Literal {" "\n};\n" ""
               text)
  polygon_wrap("${text}" "template <Utf8Literal Text>\ninline constexpr auto kEncoded"
               "cp866::kEncoded<Text>.length);\n}\n" "${literal}" text)
  # C++17 wants every variable of a constexpr function initialised, and a
  # constexpr constructor to set every member.
  polygon_replace("${text}" "    uint32_t code;\n" "    uint32_t code = 0;\n" text)
  polygon_replace("${text}" "  constexpr FixedString() = default;\n"
                  "  DIEPATH_CONSTEXPR_20 FixedString() = default;\n" text)
  polygon_replace("${text}" "  bool operator==(const BoardCell& other) const = default;\n"
    "  bool operator==(const BoardCell& other) const {\n    return letter == other.letter && digit == other.digit;\n  }\n"
    text)
  set(prelude "// Older than C++20: nothing of these is needed for the meaning.\n")
  string(APPEND prelude "#if __cplusplus >= 202002L\n#define DIEPATH_CONSTEXPR_20 constexpr\n")
  string(APPEND prelude "#else\n#define DIEPATH_CONSTEXPR_20\n#define consteval constexpr\n")
  string(APPEND prelude "#define constinit\n#endif\n")
  polygon_replace("${text}" "\n// ---- " "\n${prelude}\n// ---- " text)
  file(WRITE ${arg_OUTPUT} "${text}")
endfunction()
