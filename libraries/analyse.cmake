# Analyses VHDL source files into one design library of the build tree with
# mordane, run in the sources' own directory (package STANDARD is recognised
# by its exact file name). Fails when a file has an error or a unit is not
# saved. Variables: MORDANE, HOX, LIBRARY, LEVEL, SOURCE_DIR, LIBRARY_DIR, FILES
# (a list separated by "|").
string(REPLACE "|" ";" files "${FILES}")
file(REMOVE_RECURSE "${LIBRARY_DIR}")
file(MAKE_DIRECTORY "${LIBRARY_DIR}")
set(ENV{HOX} "${HOX}")
# Units and nodes live until the process ends on purpose: no leak report.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${MORDANE}" -w ${LIBRARY} -s ${LEVEL} ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}"
                RESULT_VARIABLE status
                ERROR_VARIABLE messages)
list(LENGTH files expected)
string(REGEX MATCHALL "File: [^,\n]*, Errors: 0\n" clean "${messages}")
list(LENGTH clean analysed)
if(NOT status EQUAL 0 OR NOT analysed EQUAL expected OR messages MATCHES "error:|fail to save")
  file(REMOVE_RECURSE "${LIBRARY_DIR}")
  message(FATAL_ERROR "library ${LIBRARY} could not be analysed:\n${messages}")
endif()
