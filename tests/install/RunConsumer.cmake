# Installs the build tree BUILD into STAGE, checks what landed there, then
# configures, builds and runs the consumer project against it: its output
# must equal EXPECTED.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(BUILD STAGE SOURCE EXPECTED CXX)

file(REMOVE_RECURSE ${STAGE})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE}/prefix)

foreach(installed bin/varnel share/man/man1/varnel.1.gz include/varnel/graph/Graph.h
                  include/varnel/graph/Node.h include/varnel/paths/Paths.h
                  lib/libvarnel_graph.a lib/libvarnel_paths.a lib/cmake/varnel/varnelConfig.cmake
                  lib/cmake/varnel/varnelConfigVersion.cmake)
  if(NOT EXISTS ${STAGE}/prefix/${installed})
    message(FATAL_ERROR "cmake --install did not install ${installed}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${STAGE}/build -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_PREFIX_PATH=${STAGE}/prefix)
run(${CMAKE_COMMAND} --build ${STAGE}/build)
execute_process(COMMAND ${STAGE}/build/consumer OUTPUT_FILE ${STAGE}/actual RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "the consumer ended with status ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${STAGE}/actual
                RESULT_VARIABLE differs)
if(differs)
  file(READ ${STAGE}/actual actual)
  message(FATAL_ERROR "the consumer wrote:\n${actual}")
endif()
