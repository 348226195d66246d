# Makes the Debian packages of the build tree BUILD with cpack in WORK,
# unpacks them there with dpkg-deb (nothing is installed on the machine),
# checks their contents and runs the unpacked varnel on one transcript.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(CPACK BUILD WORK VERSION TRANSCRIPT_INPUT TRANSCRIPT_GOLDEN RUN_TRANSCRIPT)

file(REMOVE_RECURSE ${WORK})
run(${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK})
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)

set(program_package ${WORK}/varnel_${VERSION}_${arch}.deb)
set(development_package ${WORK}/varnel-dev_${VERSION}_${arch}.deb)
foreach(package ${program_package} ${development_package})
  if(NOT EXISTS ${package})
    file(GLOB made ${WORK}/*.deb)
    message(FATAL_ERROR "no ${package}; cpack made: ${made}")
  endif()
  run(dpkg-deb -x ${package} ${WORK}/root)
endforeach()

foreach(packaged usr/bin/varnel usr/share/man/man1/varnel.1.gz usr/include/varnel/graph/Graph.h
                 usr/include/varnel/paths/Paths.h usr/lib/cmake/varnel/varnelConfig.cmake)
  if(NOT EXISTS ${WORK}/root/${packaged})
    message(FATAL_ERROR "the packages hold no ${packaged}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb --field ${program_package} Package Version Depends
                OUTPUT_VARIABLE fields)
if(NOT fields MATCHES "Package: varnel\nVersion: ${VERSION}\nDepends: [^\n]*libc6")
  message(FATAL_ERROR "unexpected control fields:\n${fields}")
endif()

run(${CMAKE_COMMAND} -DPROGRAM=${WORK}/root/usr/bin/varnel -DINPUT=${TRANSCRIPT_INPUT}
    -DGOLDEN=${TRANSCRIPT_GOLDEN} -DSTATUS=0 -DACTUAL=${WORK}/transcript.actual
    -P ${RUN_TRANSCRIPT})
