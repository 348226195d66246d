# What the install and package scripts share.

# Stops the script unless every named -D variable was given.
function(require)
  foreach(name ${ARGN})
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -D${name}=...")
    endif()
  endforeach()
endfunction()

# Runs a command; stops the script, with what the command printed, if it fails.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}")
  endif()
endfunction()
