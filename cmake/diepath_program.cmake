# Every program we install is named diepath-NAME, a name no other package is
# likely to take. add_diepath_program(NAME [CHECKER] SOURCE...) makes the
# target diepath-NAME, whose file is diepath-NAME (diepath-NAME.exe on
# Windows), and lists it for install.cmake, which installs it with its manual
# page man/diepath-NAME.1.in.
#
# A CHECKER is what a judge starts once per test: linked statically (unless
# CHECK_STATIC is off), so it skips the dynamic loader and needs no library
# on the judge's worker, and built with no flag that would change its bytes
# or its start-up. Every other program is a jury tool and gets the
# distribution's hardening, as jury_hardening below.
set(DIEPATH_PROGRAM_PREFIX diepath-)

# What dpkg-buildflags gives with hardening=+all, for the jury tools and the
# libraries only they link. PIE is the compiler's default on Debian. Fortify
# needs the optimiser, so a Debug build goes without it.
add_library(jury_hardening INTERFACE)
if(NOT WIN32)
  target_compile_options(jury_hardening INTERFACE -fstack-protector-strong)
  target_compile_definitions(jury_hardening INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  target_link_options(jury_hardening INTERFACE LINKER:-z,relro,-z,now)
endif()

function(add_diepath_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CHECKER" "" "")
  set(program ${DIEPATH_PROGRAM_PREFIX}${name})
  add_executable(${program} ${arg_UNPARSED_ARGUMENTS})
  if(NOT arg_CHECKER)
    target_link_libraries(${program} PRIVATE jury_hardening)
  elseif(CHECK_STATIC)
    target_link_options(${program} PRIVATE -static)
  endif()
  set_property(GLOBAL APPEND PROPERTY DIEPATH_PROGRAMS ${program})
endfunction()
