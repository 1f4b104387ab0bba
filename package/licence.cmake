# The licence note of a problem package that carries the statement and the
# test data, with the rights owner that problem.yaml names (the Kattis
# package carries problem.yaml itself, whose license field says the same).
# Included by a make_* script, after it set `here` to package/.

function(write_licence_note file)
  file(STRINGS ${here}/problem.yaml owner REGEX "^rights_owner: ")
  string(REGEX REPLACE "^rights_owner: *" "" owner "${owner}")
  file(WRITE ${file} "\
The statement and the test data of this problem are under the Creative
Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0),
https://creativecommons.org/licenses/by-sa/4.0/legalcode

Rights owner: ${owner}

The checker is under the MIT licence.
")
endfunction()
