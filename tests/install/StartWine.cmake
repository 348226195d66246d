# Starts SERVER, Wine's server, for the prefix WINEPREFIX names, to stay
# until it is stopped (wineserver -k), so that the tests' runs never meet a
# server on its way out; then makes the prefix with one run of EMULATOR,
# which also starts the services that the server keeps beside it. All of it
# writes to files, not pipes: what goes on in the background would hold a
# pipe open.
file(MAKE_DIRECTORY $ENV{WINEPREFIX})
foreach(command "${SERVER};-p" "${EMULATOR};cmd.exe;/c;exit;0")
  execute_process(COMMAND ${command} OUTPUT_FILE /dev/null ERROR_FILE /dev/null
                  RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "${command} failed (${status})")
  endif()
endforeach()
