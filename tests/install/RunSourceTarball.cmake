# Makes the release tarball NAME.tar.gz of the build tree BUILD in WORK,
# checks that it holds the tracked sources of SOURCE and nothing else (when
# SOURCE is a git work tree), unpacks it there, builds varnel from it alone
# and runs it on one transcript.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(BUILD SOURCE CPACK WORK NAME CXX TRANSCRIPT_INPUT TRANSCRIPT_GOLDEN RUN_TRANSCRIPT)

file(REMOVE_RECURSE ${WORK})
run(${CPACK} --config ${BUILD}/CPackSourceConfig.cmake -B ${WORK})
set(tarball ${WORK}/${NAME}.tar.gz)
if(NOT EXISTS ${tarball})
  file(GLOB made ${WORK}/*)
  message(FATAL_ERROR "no ${tarball}; cpack made: ${made}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${tarball} OUTPUT_VARIABLE listed
                RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "cannot list ${tarball}")
endif()
string(REGEX REPLACE "\n$" "" listed "${listed}")
string(REPLACE "\n" ";" listed "${listed}")
set(files)
foreach(entry ${listed})
  if(NOT entry MATCHES "/$")
    string(REGEX REPLACE "^${NAME}/" "" entry ${entry})
    list(APPEND files ${entry})
  endif()
endforeach()
find_program(GIT git)
execute_process(COMMAND ${GIT} -C ${SOURCE} ls-files OUTPUT_VARIABLE tracked
                RESULT_VARIABLE not_a_work_tree ERROR_QUIET)
if(GIT AND NOT not_a_work_tree)
  string(REGEX REPLACE "\n$" "" tracked "${tracked}")
  string(REPLACE "\n" ";" tracked "${tracked}")
  list(SORT tracked)
  list(SORT files)
  if(NOT files STREQUAL tracked)
    set(extra ${files})
    list(REMOVE_ITEM extra ${tracked})
    set(missing ${tracked})
    list(REMOVE_ITEM missing ${files})
    message(FATAL_ERROR "the tarball differs from the tracked files:\n"
                        "  not tracked: ${extra}\n  missing: ${missing}")
  endif()
endif()

run(${CMAKE_COMMAND} -E chdir ${WORK} ${CMAKE_COMMAND} -E tar xzf ${tarball})
run(${CMAKE_COMMAND} -S ${WORK}/${NAME} -B ${WORK}/build -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX})
run(${CMAKE_COMMAND} --build ${WORK}/build --target varnel -j 2)
run(${CMAKE_COMMAND} -DPROGRAM=${WORK}/build/varnel -DINPUT=${TRANSCRIPT_INPUT}
    -DGOLDEN=${TRANSCRIPT_GOLDEN} -DSTATUS=0 -DACTUAL=${WORK}/transcript.actual
    -P ${RUN_TRANSCRIPT})

# A packager's newer compiler may warn where this one does not: a build
# without the presets must not stop on warnings.
file(READ ${WORK}/build/CMakeFiles/varnel.dir/flags.make flags)
if(flags MATCHES "-Werror")
  message(FATAL_ERROR "a build from the tarball treats warnings as errors:\n${flags}")
endif()
