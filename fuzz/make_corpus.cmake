# Fills CORPUS with the files of TESTDATA matching SEEDS (globs relative to
# it, separated by |), at most 512 KiB each so mutation stays fast. An absent TESTDATA leaves
# the corpus empty; libFuzzer then starts from nothing.
file(MAKE_DIRECTORY ${CORPUS})
if(NOT IS_DIRECTORY "${TESTDATA}")
  return()
endif()
string(REPLACE "|" ";" SEEDS "${SEEDS}")
foreach(_glob ${SEEDS})
  file(GLOB _files ${TESTDATA}/${_glob})
  foreach(_f ${_files})
    file(SIZE ${_f} _size)
    if(_size LESS_EQUAL 524288)
      file(COPY ${_f} DESTINATION ${CORPUS})
    endif()
  endforeach()
endforeach()
