# The checker's own tests for a package: the end-to-end cases that an
# output validator's protocol can carry, as outputs it must accept or
# reject.
#
#   checker_output_cases(CASES FOLDER)
#     writes FOLDER/valid_output/NAME.{in,ans,out} for each case the checker
#     accepts and FOLDER/invalid_output/NAME.{in,ans,out} for each it gives
#     a wrong answer or a presentation error, NAME the case's folder.
# Needs VALIDATE and SOLVE.
#
# A case is carried when its three files are plain files of its own, with
# no setup and no other argument than a result file: the protocol gives
# the output on standard input and the verdict in the exit status, so a
# file name, a missing or special file, a result file's fate, or a
# checker failure (a judge error) has no place there. The input must be a
# valid test, as every test of a package is. The answer must be a whole
# output of the case's jury length, since a package's answers are checked
# as outputs: the solver's, when its least length is the case's, or else
# the output of an accepted case on the same input and answer. A case
# with the same three files as one before it adds nothing; the cases
# without a result file come first, so that a case named for its verdict
# stands for those that only add a result file.

# The case's verdict: ok, wrong or none (not one the protocol carries).
function(case_verdict case arguments result)
  set(${result} none PARENT_SCOPE)
  list(LENGTH arguments count)
  file(READ ${case}/expected_status status)
  string(STRIP "${status}" status)
  if(count EQUAL 3)
    set(number ${status})
  elseif(count EQUAL 4 AND status STREQUAL "0" AND EXISTS ${case}/expected_result)
    file(STRINGS ${case}/expected_result line REGEX "^\\.Result Number = ")
    string(REGEX REPLACE "^\\.Result Number = ([0-9]+).*$" "\\1" number "${line}")
  else()
    return()
  endif()
  if(number STREQUAL "0")
    set(${result} ok PARENT_SCOPE)
  elseif(number STREQUAL "1" OR number STREQUAL "2")
    set(${result} wrong PARENT_SCOPE)
  endif()
endfunction()

# Whether the case's three test files are files of its own: named inside
# it, there, and neither a folder nor a symlink.
function(case_files_plain case arguments result)
  set(${result} TRUE PARENT_SCOPE)
  foreach(index 0 1 2)
    list(GET arguments ${index} file)
    if(IS_ABSOLUTE "${file}" OR file MATCHES "(^|/)\\.\\.(/|$)" OR
       IS_DIRECTORY ${case}/${file} OR IS_SYMLINK ${case}/${file} OR
       NOT EXISTS ${case}/${file})
      set(${result} FALSE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The case's arguments as a list.
function(case_arguments case result)
  file(READ ${case}/args arguments)
  string(REGEX REPLACE "\n$" "" arguments "${arguments}")
  string(REPLACE "\n" ";" arguments "${arguments}")
  set(${result} "${arguments}" PARENT_SCOPE)
endfunction()

function(checker_output_cases cases folder)
  file(GLOB names RELATIVE ${cases} ${cases}/*)
  list(SORT names)
  set(plainFirst "")
  set(withResult "")
  foreach(name ${names})
    if(EXISTS ${cases}/${name}/args AND NOT EXISTS ${cases}/${name}/setup)
      case_arguments(${cases}/${name} arguments)
      list(LENGTH arguments count)
      if(count EQUAL 3)
        list(APPEND plainFirst ${name})
      elseif(count EQUAL 4)
        list(APPEND withResult ${name})
      endif()
    endif()
  endforeach()
  set(carried "")
  foreach(name ${plainFirst} ${withResult})
    set(case ${cases}/${name})
    case_arguments(${case} arguments)
    list(GET arguments 0 input)
    list(GET arguments 1 output)
    list(GET arguments 2 answer)
    case_files_plain(${case} "${arguments}" plain)
    if(NOT plain)
      continue()
    endif()
    case_verdict(${case} "${arguments}" verdict)
    if(verdict STREQUAL "none")
      continue()
    endif()
    execute_process(COMMAND ${VALIDATE} ${case}/${input}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 42)
      continue()
    endif()
    file(SHA256 ${case}/${input} inputHash)
    file(SHA256 ${case}/${answer} answerHash)
    file(SHA256 ${case}/${output} outputHash)
    set(key "${inputHash}-${answerHash}-${outputHash}")
    if(key IN_LIST carried)
      continue()
    endif()
    list(APPEND carried ${key})
    list(APPEND kept ${name})
    set(input_${name} ${case}/${input})
    set(output_${name} ${case}/${output})
    set(answer_${name} ${case}/${answer})
    set(verdict_${name} ${verdict})
    set(test_${name} "${inputHash}-${answerHash}")
    if(verdict STREQUAL "ok")
      set(accepted_${inputHash}-${answerHash} ${case}/${output})
    endif()
  endforeach()

  foreach(name ${kept})
    file(READ ${answer_${name}} jury)
    string(REGEX MATCH "^[ \t\r\n]*(-?[0-9]+)" jury "${jury}")
    set(jury "${CMAKE_MATCH_1}")
    execute_process(COMMAND ${SOLVE} ${input_${name}}
                    OUTPUT_VARIABLE solved RESULT_VARIABLE status)
    string(REGEX MATCH "^-?[0-9]+" least "${solved}")
    set(whole "")
    if(status EQUAL 0 AND least STREQUAL jury)
      set(whole ${folder}/${name}.solved)
      file(WRITE ${whole} "${solved}")
    elseif(DEFINED accepted_${test_${name}})
      set(whole ${accepted_${test_${name}}})
    else()
      continue()
    endif()
    if(verdict_${name} STREQUAL "ok")
      set(to ${folder}/valid_output/${name})
    else()
      set(to ${folder}/invalid_output/${name})
    endif()
    file(MAKE_DIRECTORY ${folder}/valid_output ${folder}/invalid_output)
    copy_as(${input_${name}} ${to}.in)
    copy_as(${whole} ${to}.ans)
    copy_as(${output_${name}} ${to}.out)
    file(REMOVE ${folder}/${name}.solved)
  endforeach()
endfunction()
