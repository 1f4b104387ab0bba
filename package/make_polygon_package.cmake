# Writes the Polygon problem package (the polygon_package target), which
# Polygon, CMS's Polygon loader and ejudge's ej-polygon import.
# cmake -DSOURCE= -DPACKAGE= -DCHECK_SOURCES= -DVALIDATOR_SOURCES= -DGEN=
#       -DSOLVE= -DTIME_LIMIT= -DMEMORY_LIMIT= [-DTESTLIB_HEADER=] [-DZIP=]
#       -P make_polygon_package.cmake
# CHECK_SOURCES and VALIDATOR_SOURCES come separated by commas. With
# TESTLIB_HEADER (checked by the build against its pinned hash) it and the
# LICENSE beside it go into files/; with ZIP, PACKAGE.zip holds the folder's
# contents at its top, as Polygon makes it.

cmake_minimum_required(VERSION 3.20)

set(here ${SOURCE}/package)
include(${here}/polygon/check_source.cmake)
include(${here}/statement.cmake)
include(${here}/test_set.cmake)
include(${here}/output_cases.cmake)
include(${here}/zip_package.cmake)
include(${here}/polygon/test_number.cmake)
string(REPLACE "," ";" CHECK_SOURCES "${CHECK_SOURCES}")
string(REPLACE "," ";" VALIDATOR_SOURCES "${VALIDATOR_SOURCES}")
file(REMOVE_RECURSE ${PACKAGE} ${PACKAGE}.zip)
file(MAKE_DIRECTORY ${PACKAGE}/tests ${PACKAGE}/files ${PACKAGE}/solutions)
# Polygon's language of a C++17 source, which every judge builds.
set(cpp cpp.g++17)

# The tests as CMS's loader reads them, whatever the patterns say: tests/01,
# tests/01.a, ...; the first is the sample.
set(tests ${PACKAGE}.tests)
make_test_set(${tests})
test_set_names(${tests} names)
set(count 0)
set(test_lines "")
foreach(name ${names})
  math(EXPR count "${count} + 1")
  test_number(${count} number)
  copy_as(${tests}/${name}.in ${PACKAGE}/tests/${number})
  copy_as(${tests}/${name}.ans ${PACKAGE}/tests/${number}.a)
  if(count EQUAL 1)
    string(APPEND test_lines "          <test method=\"manual\" sample=\"true\"/>\n")
  else()
    string(APPEND test_lines "          <test method=\"manual\"/>\n")
  endif()
endforeach()
# The statement as CMS takes it, a PDF, and the HTML page Polygon makes
# beside it.
set(pdf statements/.pdf/english/problem.pdf)
set(html statements/.html/english/problem.html)
statement_pdf(${here}/problem_statement/problem.en.tex ${tests}/00.in
              ${tests}/00.ans ${PACKAGE}/${pdf})
statement_html(${here}/problem_statement/problem.en.tex ${tests}/00.in
               ${tests}/00.ans ${PACKAGE}/${html})
file(REMOVE_RECURSE ${tests})

polygon_check_source(OUTPUT ${PACKAGE}/files/check.cpp SOURCES ${CHECK_SOURCES}
                     ROOT ${SOURCE})
polygon_check_source(OUTPUT ${PACKAGE}/files/validator.cpp
                     SOURCES ${VALIDATOR_SOURCES} ROOT ${SOURCE})
set(resources "")
if(TESTLIB_HEADER)
  get_filename_component(folder ${TESTLIB_HEADER} DIRECTORY)
  copy_as(${TESTLIB_HEADER} ${PACKAGE}/files/testlib.h)
  copy_as(${folder}/LICENSE ${PACKAGE}/files/testlib.LICENSE)
  set(resources "      <file path=\"files/testlib.h\" type=\"h.g++\"/>\n")
else()
  message(STATUS "${PACKAGE} lacks files/testlib.h, which ejudge and Polygon need: "
          "configure with -DCHECK_TESTLIB_HEADER=/path/to/testlib.h to add it")
endif()

# The checker's tests: every end-to-end case of three plain files and no
# setup, with the verdict it gets (a failure only without a result file,
# whose failure would be the file's); the same three files once.
set(verdict_0 ok)
set(verdict_1 wrong-answer)
set(verdict_2 presentation-error)
set(verdict_5 crashed)
set(checker_folder files/tests/checker-tests)
file(MAKE_DIRECTORY ${PACKAGE}/${checker_folder})
file(GLOB cases RELATIVE ${SOURCE}/tests/e2e/cases ${SOURCE}/tests/e2e/cases/*)
list(SORT cases)
set(carried "")
set(checker_count 0)
set(checker_lines "")
foreach(name ${cases})
  set(case ${SOURCE}/tests/e2e/cases/${name})
  if(NOT EXISTS ${case}/args OR EXISTS ${case}/setup)
    continue()
  endif()
  case_arguments(${case} arguments)
  list(LENGTH arguments length)
  if(NOT length EQUAL 3 AND NOT length EQUAL 4)
    continue()
  endif()
  case_files_plain(${case} "${arguments}" plain)
  if(NOT plain)
    continue()
  endif()
  foreach(index 0 1 2)
    list(GET arguments ${index} file)
    set(file_${index} ${case}/${file})
  endforeach()
  file(READ ${case}/expected_status status)
  string(STRIP "${status}" status)
  if(length EQUAL 4)
    if(NOT status STREQUAL "0" OR NOT EXISTS ${case}/expected_result)
      continue()
    endif()
    file(STRINGS ${case}/expected_result line REGEX "^\\.Result Number = ")
    string(REGEX REPLACE "^\\.Result Number = ([0-9]+).*$" "\\1" status "${line}")
  endif()
  if(NOT DEFINED verdict_${status})
    continue()
  endif()
  file(SHA256 ${file_0} a)
  file(SHA256 ${file_1} b)
  file(SHA256 ${file_2} c)
  if("${a}${b}${c}" IN_LIST carried)
    continue()
  endif()
  list(APPEND carried "${a}${b}${c}")
  math(EXPR checker_count "${checker_count} + 1")
  test_number(${checker_count} number)
  copy_as(${file_0} ${PACKAGE}/${checker_folder}/${number})
  copy_as(${file_1} ${PACKAGE}/${checker_folder}/${number}.o)
  copy_as(${file_2} ${PACKAGE}/${checker_folder}/${number}.a)
  string(APPEND checker_lines
         "            <test verdict=\"${verdict_${status}}\"/><!-- ${name} -->\n")
endforeach()

# The validator's tests: the sample and a generated test, then inputs that
# break each rule of the form diepath-gen writes.
set(validator_folder files/tests/validator-tests)
file(MAKE_DIRECTORY ${PACKAGE}/${validator_folder})
copy_as(${PACKAGE}/tests/01 ${PACKAGE}/${validator_folder}/01)
copy_as(${PACKAGE}/tests/02 ${PACKAGE}/${validator_folder}/02)
set(validator_lines "            <test verdict=\"valid\"/>\n            <test verdict=\"valid\"/>\n")
set(invalid_inputs
  "A1 c1\n10 20 30 40 50 60\n"      # a capital letter
  "a1 c1\n10 20 30 40 50 +60\n"     # a sign before a number
  "a1  c1\n10 20 30 40 50 60\n"     # two blanks
  "a1 c1\n10 20 30 40 50 32768\n"   # a face above 32767
  "a1 c1\r\n10 20 30 40 50 60\r\n"  # CR LF
  "a1 c1\n10 20 30 40 50 60"        # no line end at the end
  "a1 c1\n10 20 30 40 50\n"         # five faces
  # the least length is below -32768
  "a1 z9\n-32768 -32768 -32768 -32768 -32768 -32768\n")
set(validator_count 2)
foreach(input IN LISTS invalid_inputs)
  math(EXPR validator_count "${validator_count} + 1")
  test_number(${validator_count} number)
  file(WRITE ${PACKAGE}/${validator_folder}/${number} "${input}")
  string(APPEND validator_lines "            <test verdict=\"invalid\"/>\n")
endforeach()

# The solutions, each one file of its own, by what they get.
set(tag_accepted accepted)
set(tag_wrong_answer wrong-answer)
set(tag_time_limit_exceeded time-limit-exceeded)
set(tag_run_time_error rejected)
set(type_cc ${cpp})
set(type_c c.gcc)
set(type_py python.3)
set(extension_cc cpp)
set(extension_c c)
set(extension_py py)
set(solution_lines "")
foreach(kind accepted wrong_answer time_limit_exceeded run_time_error)
  file(GLOB sources ${here}/submissions/${kind}/*)
  list(SORT sources)
  foreach(from ${sources})
    get_filename_component(stem ${from} NAME_WE)
    get_filename_component(language ${from} LAST_EXT)
    string(SUBSTRING ${language} 1 -1 language)
    set(tag ${tag_${kind}})
    if(kind STREQUAL "accepted" AND stem STREQUAL "diepath")
      set(tag main)
    else()
      set(stem ${stem}_${kind})
    endif()
    set(to solutions/${stem}.${extension_${language}})
    copy_as(${from} ${PACKAGE}/${to})
    string(APPEND solution_lines "      <solution tag=\"${tag}\">\n"
           "        <source path=\"${to}\" type=\"${type_${language}}\"/>\n"
           "      </solution>\n")
  endforeach()
endforeach()

file(STRINGS ${here}/problem.yaml title REGEX "^name: ")
string(REGEX REPLACE "^name: *" "" title "${title}")
get_filename_component(short_name ${PACKAGE} NAME)
math(EXPR time_limit "${TIME_LIMIT} * 1000")
math(EXPR memory_limit "${MEMORY_LIMIT} * 1048576")
file(WRITE ${PACKAGE}/problem.xml "\
<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>
<problem revision=\"1\" short-name=\"${short_name}\">
  <names>
    <name language=\"english\" value=\"${title}\"/>
  </names>
  <statements>
    <statement language=\"english\" path=\"${pdf}\" type=\"application/pdf\"/>
    <statement charset=\"UTF-8\" language=\"english\" path=\"${html}\" type=\"text/html\"/>
  </statements>
  <judging input-file=\"\" output-file=\"\">
    <testset name=\"tests\">
      <time-limit>${time_limit}</time-limit>
      <memory-limit>${memory_limit}</memory-limit>
      <test-count>${count}</test-count>
      <input-path-pattern>tests/%02d</input-path-pattern>
      <answer-path-pattern>tests/%02d.a</answer-path-pattern>
      <tests>
${test_lines}      </tests>
    </testset>
  </judging>
  <files>
    <resources>
${resources}    </resources>
    <executables>
      <executable>
        <source path=\"files/check.cpp\" type=\"${cpp}\"/>
      </executable>
      <executable>
        <source path=\"files/validator.cpp\" type=\"${cpp}\"/>
      </executable>
    </executables>
  </files>
  <assets>
    <checker name=\"check.cpp\" type=\"testlib\">
      <source path=\"files/check.cpp\" type=\"${cpp}\"/>
      <testset>
        <test-count>${checker_count}</test-count>
        <input-path-pattern>${checker_folder}/%02d</input-path-pattern>
        <output-path-pattern>${checker_folder}/%02d.o</output-path-pattern>
        <answer-path-pattern>${checker_folder}/%02d.a</answer-path-pattern>
        <tests>
${checker_lines}        </tests>
      </testset>
    </checker>
    <validators>
      <validator>
        <source path=\"files/validator.cpp\" type=\"${cpp}\"/>
        <testset>
          <test-count>${validator_count}</test-count>
          <input-path-pattern>${validator_folder}/%02d</input-path-pattern>
          <tests>
${validator_lines}          </tests>
        </testset>
      </validator>
    </validators>
    <solutions>
${solution_lines}    </solutions>
  </assets>
</problem>
")

if(ZIP)
  zip_package(${PACKAGE})
endif()
