# test_number(index result): a test's number as Polygon's %02d writes it.
function(test_number index result)
  if(index LESS 10)
    set(${result} 0${index} PARENT_SCOPE)
  else()
    set(${result} ${index} PARENT_SCOPE)
  endif()
endfunction()
