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
