# Writes the CMS task folder in the italy_yaml loader's format; run by the
# cms_package target.
# cmake -DSOURCE= -DTASK= -DCHECKER= -DGEN= -DSOLVE= -DTIME_LIMIT=
#       -DMEMORY_LIMIT= -P make_cms_task.cmake

cmake_minimum_required(VERSION 3.20)

set(here ${SOURCE}/package)
include(${here}/statement.cmake)
include(${here}/test_set.cmake)
include(${here}/licence.cmake)
file(REMOVE_RECURSE ${TASK})
file(MAKE_DIRECTORY ${TASK}/input ${TASK}/output ${TASK}/check ${TASK}/statement)

set(tests ${TASK}.tests)
make_test_set(${tests})
test_set_names(${tests} names)
set(index 0)
foreach(name ${names})
  copy_as(${tests}/${name}.in ${TASK}/input/input${index}.txt)
  copy_as(${tests}/${name}.ans ${TASK}/output/output${index}.txt)
  math(EXPR index "${index} + 1")
endforeach()
statement_pdf(${here}/problem_statement/problem.en.tex ${tests}/00.in
              ${tests}/00.ans ${TASK}/statement/statement.pdf)
file(REMOVE_RECURSE ${tests})
write_licence_note(${TASK}/LICENSE)

# The format's folder for solutions; the loader takes only graders and
# headers from it, so the submissions stay the jury's, under the verdict
# each must get.
file(COPY ${here}/submissions/ DESTINATION ${TASK}/sol)

# check/checker makes the Batch task type hand every output to the checker
# ("comparator") instead of comparing it with the jury's. It is the CMS
# front-end built to speak the statement's English.
copy_as(${CHECKER} ${TASK}/check/checker)

# One group of every test worth 100 points: as the problem is pass-fail,
# a submission scores only when all its outputs are accepted, and its best
# submission counts. Every test is public, so that a contestant sees each
# submission's score, 0 or 100, as soon as it is judged, with no token to
# play (with the sample alone public, CMS shows its outcome and no score
# until the contest ends); the restricted feedback level shows the tests'
# outcomes and the checker's messages up to the first failed test, and no
# times or memory.
file(STRINGS ${here}/problem.yaml title REGEX "^name: ")
string(REGEX REPLACE "^name: *" "" title "${title}")
get_filename_component(name ${TASK} NAME)
file(WRITE ${TASK}/task.yaml "\
name: ${name}
title: ${title}
primary_language: en
time_limit: ${TIME_LIMIT}
memory_limit: ${MEMORY_LIMIT}
infile: \"\"
outfile: \"\"
n_input: ${index}
public_testcases: all
feedback_level: restricted
score_type: GroupMin
score_type_parameters: [[100, ${index}]]
score_mode: max
token_mode: disabled
")
