# Renders the man page PAGE with every groff warning on: any warning fails.
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE} RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(status OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff (${status}) on ${PAGE}:\n${warnings}")
endif()
