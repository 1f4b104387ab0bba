# Every program we install is named diepath-NAME, a name no other package is
# likely to take. add_diepath_program(NAME SOURCE...) makes the target
# diepath-NAME, whose file is diepath-NAME (diepath-NAME.exe on Windows), and
# lists it for install.cmake, which installs it with its manual page
# man/diepath-NAME.1.in.
set(DIEPATH_PROGRAM_PREFIX diepath-)

function(add_diepath_program name)
  set(program ${DIEPATH_PROGRAM_PREFIX}${name})
  add_executable(${program} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY DIEPATH_PROGRAMS ${program})
endfunction()
