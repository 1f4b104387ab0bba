# One C++ source of a whole program, made from its real sources: each of the
# sources' own #include "..." lines is replaced by the header it names, the
# first time that header is included, and dropped after that; <...> includes
# stay. A judge compiles the result with its own command and no include path.
#
#   amalgamate(OUTPUT file SOURCES a.cc b.cc... INCLUDE_DIRS dir...
#              [DEFINITIONS NAME=VALUE...])
#
# Sources and headers are read from the include directories (the project's
# root first); DEFINITIONS become #defines at the top, as the build's -D
# flags are.

# The file that #include "name" in file `from` means: the including file's
# folder first, then the include directories, as the compiler looks.
function(amalgamation_find name from directories result)
  get_filename_component(folder ${from} DIRECTORY)
  foreach(directory ${folder} ${directories})
    if(EXISTS ${directory}/${name})
      file(REAL_PATH ${directory}/${name} found)
      set(${result} ${found} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${from}: cannot find the included \"${name}\"")
endfunction()

# The text of file with its own includes expanded; the headers already
# expanded are kept in the global property amalgamated_headers.
function(amalgamation_expand path directories root result)
  file(READ ${path} rest)
  file(RELATIVE_PATH shown ${root} ${path})
  set(text "// ---- ${shown} ----\n")
  # Every include line then starts after a line feed.
  string(PREPEND rest "\n")
  while(TRUE)
    string(REGEX MATCH "\n#include \"([^\"]+)\"[^\n]*" line "${rest}")
    if(line STREQUAL "")
      break()
    endif()
    set(name ${CMAKE_MATCH_1})
    string(FIND "${rest}" "${line}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(APPEND text "${before}\n")
    string(LENGTH "${line}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    amalgamation_find(${name} ${path} "${directories}" header)
    get_property(done GLOBAL PROPERTY amalgamated_headers)
    if(header IN_LIST done)
      string(APPEND text "// (${name}: above)")
      continue()
    endif()
    set_property(GLOBAL APPEND PROPERTY amalgamated_headers ${header})
    amalgamation_expand(${header} "${directories}" ${root} expanded)
    string(APPEND text "${expanded}// ---- end of ${name} ----")
  endwhile()
  # The line feed put in front is the first character.
  string(SUBSTRING "${rest}" 1 -1 rest)
  string(APPEND text "${rest}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(amalgamate)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT"
                        "SOURCES;INCLUDE_DIRS;DEFINITIONS")
  list(GET arg_INCLUDE_DIRS 0 root)
  set_property(GLOBAL PROPERTY amalgamated_headers "")
  set(text "// The whole program in one file, made by package/amalgamate.cmake from\n")
  string(APPEND text "// the checker's own sources when the package is built: change those, not\n")
  string(APPEND text "// this. Build: c++ -std=c++20 -O2 -o run <this file>\n")
  foreach(definition ${arg_DEFINITIONS})
    string(REPLACE "=" " " definition "${definition}")
    string(APPEND text "#define ${definition}\n")
  endforeach()
  foreach(source ${arg_SOURCES})
    file(REAL_PATH ${source} path BASE_DIRECTORY ${root})
    amalgamation_expand(${path} "${arg_INCLUDE_DIRS}" ${root} expanded)
    string(APPEND text "\n${expanded}")
  endforeach()
  file(WRITE ${arg_OUTPUT} "${text}")
endfunction()
