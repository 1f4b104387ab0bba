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
