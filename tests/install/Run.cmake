# What the install and package scripts share.

# Stops the script unless every named -D variable was given.
function(require)
  foreach(name ${ARGN})
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -D${name}=...")
    endif()
  endforeach()
endfunction()

# Runs a command; stops the script, with what the command printed, if it
# fails, or if it is cmake or cpack and warns: a warning in a build or a
# package made here would otherwise pass unseen.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}")
  endif()
  if(out MATCHES "CMake (Deprecation )?Warning")
    message(FATAL_ERROR "${ARGN} warned:\n${out}")
  endif()
endfunction()

# Runs PROGRAM; stops the script unless it ends with status 0 and writes
# what the file EXPECTED holds. ACTUAL keeps what it wrote.
function(expect_output program expected actual)
  execute_process(COMMAND ${program} OUTPUT_FILE ${actual} RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "${program} ended with status ${status}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual}
                  RESULT_VARIABLE differs)
  if(differs)
    file(READ ${actual} wrote)
    message(FATAL_ERROR "${program} wrote:\n${wrote}")
  endif()
endfunction()

# Compiles the SOURCES (a list) into OUTPUT with a plain compiler line, as a build without
# CMake would, taking the flags from PKG_CONFIG --cflags --libs varnel run
# over the .pc files in PC_DIR, with any further pkg-config options after.
function(build_with_pkg_config pkg_config cxx sources pc_dir output)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
                          ${pkg_config} ${ARGN} --cflags --libs varnel
                  OUTPUT_VARIABLE flags RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status)
    message(FATAL_ERROR "pkg-config finds no varnel in ${pc_dir}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run(${cxx} -std=c++17 ${sources} ${flags} -o ${output})
endfunction()

# Sets result to TRUE when the file at path holds an LF that no CR precedes.
function(find_bare_line_end path result)
  # In hex, a pair and a space per byte: an LF (0a) after any byte but a CR
  # (0d), or first, is a bare line end.
  file(READ ${path} bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  if(bytes MATCHES "(^|([1-9a-f][0-9a-f]|0[0-9a-ce-f]) )0a ")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Sets result to the command that runs a program under valgrind's memcheck,
# failing on any error and any lost byte.
function(memcheck_command valgrind result)
  set(${result} ${valgrind} --quiet --error-exitcode=99 --leak-check=full
                --show-leak-kinds=definite,indirect,possible
                --errors-for-leak-kinds=definite,indirect,possible PARENT_SCOPE)
endfunction()
