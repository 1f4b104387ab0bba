# zip_package(folder): folder.zip with the folder's contents at its top, as
# DOMjudge's and Polygon's imports want them, made with Info-ZIP's zip
# (ZIP), whose archive DOMjudge takes where CMake's own it refuses.

function(zip_package folder)
  # From inside the folder, so that its entries sit at the zip's top; -X
  # leaves out the owner and the times' extra fields.
  execute_process(COMMAND ${ZIP} -q -r -X ${folder}.zip .
                  WORKING_DIRECTORY ${folder} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zip failed: ${status}")
  endif()
endfunction()
