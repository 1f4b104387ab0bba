# Writes a Kattis problem package: in the legacy format, which DOMjudge
# imports too (the kattis_package target), or with -DFORMAT=2025-09 in the
# current one (kattis_2025_package), with the checker's own tests.
# cmake -DSOURCE= -DGENERATED= -DPACKAGE= -DOUTPUT_VALIDATOR= -DINPUT_VALIDATOR=
#       -DGEN= -DSOLVE= -DVALIDATE= -DTIME_LIMIT= -DMEMORY_LIMIT=
#       [-DFORMAT=legacy|2025-09] [-DZIP=] -P make_package.cmake
# With ZIP (Info-ZIP's zip), PACKAGE.zip holds the folder's contents at its
# top, as DOMjudge's import wants them; ZIP given but empty or not found is
# an error.

cmake_minimum_required(VERSION 3.20)

if(NOT DEFINED FORMAT)
  set(FORMAT legacy)
endif()
if(NOT FORMAT MATCHES "^(legacy|2025-09)$")
  message(FATAL_ERROR "FORMAT is legacy or 2025-09, not ${FORMAT}")
endif()
if(DEFINED ZIP AND NOT ZIP)
  message(FATAL_ERROR "the zip for DOMjudge needs Info-ZIP's zip (Debian: zip)")
endif()

set(here ${SOURCE}/package)
include(${here}/amalgamate.cmake)
include(${here}/statement.cmake)
include(${here}/test_set.cmake)
include(${here}/output_cases.cmake)
include(${here}/zip_package.cmake)
# The source lists come separated by commas.
string(REPLACE "," ";" OUTPUT_VALIDATOR "${OUTPUT_VALIDATOR}")
string(REPLACE "," ";" INPUT_VALIDATOR "${INPUT_VALIDATOR}")
file(REMOVE_RECURSE ${PACKAGE} ${PACKAGE}.zip)
file(MAKE_DIRECTORY ${PACKAGE})

set(tests ${PACKAGE}.tests)
make_test_set(${tests})
if(FORMAT STREQUAL "legacy")
  # DOMjudge takes the memory limit from problem.yaml and the time limit
  # from .timelimit; the Kattis tools take the memory limit and work the
  # time limit out from the model solution, which comes to the same 1 s.
  file(READ ${here}/problem.yaml yaml)
  file(WRITE ${PACKAGE}/problem.yaml "${yaml}limits:\n  memory: ${MEMORY_LIMIT}\n")
  file(WRITE ${PACKAGE}/.timelimit "${TIME_LIMIT}\n")
  # The Kattis statement as it is, and one DOMjudge shows its teams.
  file(COPY ${here}/problem_statement DESTINATION ${PACKAGE})
  statement_html(${here}/problem_statement/problem.en.tex ${tests}/00.in
                 ${tests}/00.ans ${PACKAGE}/problem_statement/problem.html)
  set(output_validator ${PACKAGE}/output_validators/checker/checker.cc)
else()
  # The limits are the package's own now; the validator flags became the
  # test groups' output_validator_args, given once for all of data/.
  file(READ ${here}/problem-2025-09.yaml yaml)
  file(WRITE ${PACKAGE}/problem.yaml "${yaml}limits:\n  time_limit: ${TIME_LIMIT}\n"
             "  memory: ${MEMORY_LIMIT}\n")
  file(MAKE_DIRECTORY ${PACKAGE}/data)
  # The checker ignores case_sensitive, which tells the tools what it
  # does: a capital letter is no cell.
  file(WRITE ${PACKAGE}/data/test_group.yaml
       "# The statement is English, so the checker speaks English too.\n"
       "output_validator_args: [lang=en, case_sensitive]\n")
  file(MAKE_DIRECTORY ${PACKAGE}/statement)
  copy_as(${here}/problem_statement/problem.en.tex
          ${PACKAGE}/statement/problem.en.tex)
  set(output_validator ${PACKAGE}/output_validator/checker.cc)
  checker_output_cases(${SOURCE}/tests/e2e/cases ${PACKAGE}/data)
endif()

# Each validator is one source file, so that DOMjudge, which keeps a
# validator's files in one folder by their base names, stores it whole, and
# each judge compiles it with its own command.
amalgamate(OUTPUT ${output_validator}
           SOURCES ${OUTPUT_VALIDATOR} INCLUDE_DIRS ${SOURCE} ${GENERATED})
if(INPUT_VALIDATOR)
  amalgamate(OUTPUT ${PACKAGE}/input_validators/validate/validate.cc
             SOURCES ${INPUT_VALIDATOR} INCLUDE_DIRS ${SOURCE} ${GENERATED})
endif()

# Every submission is one file of its own, under the verdict it must get.
file(COPY ${here}/submissions/ DESTINATION ${PACKAGE}/submissions)

# The sample, then the secret tests.
file(MAKE_DIRECTORY ${PACKAGE}/data/sample ${PACKAGE}/data/secret)
test_set_names(${tests} names)
list(POP_FRONT names sample)
copy_as(${tests}/${sample}.in ${PACKAGE}/data/sample/1.in)
copy_as(${tests}/${sample}.ans ${PACKAGE}/data/sample/1.ans)
foreach(name ${names})
  copy_as(${tests}/${name}.in ${PACKAGE}/data/secret/${name}.in)
  copy_as(${tests}/${name}.ans ${PACKAGE}/data/secret/${name}.ans)
endforeach()
file(REMOVE_RECURSE ${tests})

if(ZIP)
  zip_package(${PACKAGE})
endif()
