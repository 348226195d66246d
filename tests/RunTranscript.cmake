# Runs one transcript case: the program reads INPUT as its standard input; its
# standard output must equal GOLDEN byte for byte and its exit status STATUS.
# With VALGRIND set to its path, the program runs under memcheck, which must
# find no error and no lost byte. Nothing may reach standard error. LAUNCHER,
# when given, runs the program (Wine, say). With CRLF set, every LF written
# must follow a CR, and each CR LF is read as LF before the comparison.
include(${CMAKE_CURRENT_LIST_DIR}/install/Run.cmake)
foreach(required PROGRAM INPUT GOLDEN STATUS ACTUAL)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunTranscript.cmake needs -D${required}=...")
  endif()
endforeach()

set(launcher "${LAUNCHER}")
if(VALGRIND)
  memcheck_command(${VALGRIND} launcher)
endif()

execute_process(
  COMMAND ${launcher} ${PROGRAM}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

if(NOT status STREQUAL STATUS)
  message(SEND_ERROR "exit status ${status}, expected ${STATUS}")
endif()
if(NOT errors STREQUAL "")
  message(SEND_ERROR "standard error was written:\n${errors}")
endif()

set(compare_options "")
if(CRLF)
  find_bare_line_end(${ACTUAL} bare)
  if(bare)
    message(SEND_ERROR "a line end without its CR in ${ACTUAL}")
  endif()
  set(compare_options --ignore-eol)
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${compare_options} ${GOLDEN} ${ACTUAL}
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -a -u ${GOLDEN} ${ACTUAL} OUTPUT_VARIABLE difference)
  message(SEND_ERROR "standard output differs from ${GOLDEN}:\n${difference}")
endif()
