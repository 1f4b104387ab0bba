# The statement's conversion: each piece of markup the statement source may
# use becomes its HTML, and any other markup stops the build rather than
# reach the teams as it is.
# cmake -DSCRATCH= -P statement_test.cmake

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/statement.cmake)

# A child run: one conversion, which may stop.
if(DEFINED TEX)
  statement_html(${TEX} ${TEX} ${TEX} ${TEX}.html)
  return()
endif()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/known.tex "\\problemname{Die Path}

Cells \\texttt{a1}--\\texttt{z9}; a face~5,
$26 \\times 9$ and $-32\\,768$ <ok>.

\\section*{Input}

Two lines.
")
execute_process(COMMAND ${CMAKE_COMMAND} -DTEX=${SCRATCH}/known.tex
                        -P ${CMAKE_CURRENT_LIST_FILE}
                RESULT_VARIABLE status ERROR_VARIABLE why)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "known markup refused: ${why}")
endif()
file(READ ${SCRATCH}/known.tex.html html)
foreach(part "<title>Die Path</title>" "<h1>Die Path</h1>"
    "<p>Cells <code>a1</code>&ndash;<code>z9</code>; a face&nbsp;5, 26&nbsp;&times;&nbsp;9 and &minus;32&thinsp;768 &lt;ok&gt;.</p>"
    "<h2>Input</h2>\n<p>Two lines.</p>")
  string(FIND "${html}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "no ${part} in:\n${html}")
  endif()
endforeach()

foreach(unknown "\\emph{word}" "50\\%" "a_1" "a & b" "{braces}" "$x^2$")
  file(WRITE ${SCRATCH}/unknown.tex "\\problemname{P}\n\nText ${unknown}.\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTEX=${SCRATCH}/unknown.tex
                          -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status ERROR_VARIABLE why)
  # CMake breaks the message's lines where it likes.
  string(REGEX REPLACE "[ \n]+" " " why "${why}")
  if(status EQUAL 0 OR NOT why MATCHES "does not turn into text")
    message(FATAL_ERROR "${unknown} went through: ${status} ${why}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
