# What the package tests share. Each is run as
# cmake -DARGUMENTS=<a file setting make_arguments> -DSCRATCH= -DSTATIC= ...

# make_in_scratch(script name folder [ARGUMENT...]): a fresh SCRATCH, and in
# it SCRATCH/diepath made by script with -Dname=SCRATCH/diepath and the
# arguments the build gives it; folder names it.
function(make_in_scratch script name folder)
  file(REMOVE_RECURSE ${SCRATCH})
  set(made ${SCRATCH}/diepath)
  include(${ARGUMENTS})  # sets make_arguments
  execute_process(
    COMMAND ${CMAKE_COMMAND} ${make_arguments} ${ARGN} -D${name}=${made}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} failed: ${status}")
  endif()
  set(${folder} ${made} PARENT_SCOPE)
endfunction()

# require_static_program(path): the program names no program interpreter,
# so a judge's machine runs it with nothing of ours installed. Only when
# STATIC is on: a build without CHECK_STATIC (the sanitizers') links
# nothing statically.
function(require_static_program path)
  if(NOT STATIC)
    return()
  endif()
  execute_process(COMMAND readelf --program-headers ${path}
                  OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR headers MATCHES "INTERP")
    message(FATAL_ERROR "${path} is not a static program")
  endif()
endfunction()

# package_setting(name result): what the build gives the package scripts as
# -Dname=..., so that a package is held to the limits set once for all.
function(package_setting name result)
  include(${ARGUMENTS})  # sets make_arguments
  foreach(argument ${make_arguments})
    if(argument MATCHES "^-D${name}=(.*)$")
      set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "the build gives the packages no ${name}")
endfunction()

# require_lines(file line...): each line is in the file, whole and exactly
# as given, as the judging system reads it.
function(require_lines file)
  file(READ ${file} text)
  foreach(line ${ARGN})
    string(FIND "\n${text}" "\n${line}\n" at)
    if(at LESS 0)
      message(FATAL_ERROR "${file} has no line \"${line}\":\n${text}")
    endif()
  endforeach()
endfunction()

# require_sample_once(sample_input sample_answer input...): the sample is
# the bundled example, and no other test of the package repeats it.
function(require_sample_once sample_input sample_answer)
  package_setting(SOURCE source)
  foreach(pair "${sample_input}=input.txt" "${sample_answer}=output.txt")
    string(REGEX REPLACE "=.*" "" file "${pair}")
    string(REGEX REPLACE ".*=" "" example "${pair}")
    file(SHA256 ${file} got)
    file(SHA256 ${source}/examples/accepted/${example} wanted)
    if(NOT got STREQUAL wanted)
      message(FATAL_ERROR "${file} is not the bundled example's ${example}")
    endif()
  endforeach()
  file(SHA256 ${sample_input} sample)
  foreach(input ${ARGN})
    file(SHA256 ${input} other)
    if(other STREQUAL sample AND NOT input STREQUAL sample_input)
      message(FATAL_ERROR "${input} repeats the sample")
    endif()
  endforeach()
endfunction()
