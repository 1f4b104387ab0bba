# One test set for the submissions gate's suite test: the packages' own
# with SEED 1, else the same kinds from another seed.
# Needs SOURCE, GEN, SOLVE, FOLDER and SEED.
include(${SOURCE}/package/test_set.cmake)
make_test_set(${FOLDER} ${SEED})
