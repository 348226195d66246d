# Runs one case of varnel-dot: PROGRAM, with the arguments ARGS (a list, may
# be empty), reads INPUT (or nothing) as its standard input. Its standard
# output must equal the file GOLDEN (nothing when it is not given), or go to
# OUTPUT_FILE when that is given; its standard error must equal the text
# ERRORS (nothing when not given); its exit status must be STATUS. With DOT
# set, dot must render the output without a word on standard error. With
# VALGRIND set to its path, the program runs under memcheck, which must find
# no error and no lost byte.
include(${CMAKE_CURRENT_LIST_DIR}/install/Run.cmake)
foreach(required PROGRAM STATUS ACTUAL)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunDot.cmake needs -D${required}=...")
  endif()
endforeach()

set(input_option INPUT_FILE /dev/null)
if(INPUT)
  set(input_option INPUT_FILE ${INPUT})
endif()
set(output ${ACTUAL})
if(OUTPUT_FILE)
  set(output ${OUTPUT_FILE})
endif()
set(launcher "")
if(VALGRIND)
  memcheck_command(${VALGRIND} launcher)
endif()
execute_process(COMMAND ${launcher} ${PROGRAM} ${ARGS} ${input_option} OUTPUT_FILE ${output}
                ERROR_VARIABLE errors RESULT_VARIABLE status)

if(NOT status STREQUAL STATUS)
  message(SEND_ERROR "exit status ${status}, expected ${STATUS}")
endif()
set(expected_errors "")
if(ERRORS)
  file(READ ${ERRORS} expected_errors)
endif()
if(NOT errors STREQUAL expected_errors)
  message(SEND_ERROR "standard error:\n${errors}\nexpected:\n${expected_errors}")
endif()
if(OUTPUT_FILE)
  return()
endif()

if(GOLDEN)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${GOLDEN} ${ACTUAL}
                  RESULT_VARIABLE differs)
else()
  file(SIZE ${ACTUAL} differs)
endif()
if(differs)
  file(READ ${ACTUAL} wrote)
  message(SEND_ERROR "standard output differs from ${GOLDEN}:\n${wrote}")
endif()

if(DOT AND GOLDEN)
  execute_process(COMMAND ${DOT} -Tsvg ${ACTUAL} OUTPUT_QUIET ERROR_VARIABLE warnings
                  RESULT_VARIABLE dot_status)
  if(dot_status OR NOT warnings STREQUAL "")
    message(SEND_ERROR "dot (status ${dot_status}) on ${ACTUAL}:\n${warnings}")
  endif()
endif()
