# Installs the Windows cross build BUILD into WORK as cmake --install does,
# checks that the programs went to bin/ and the library, its headers, CMake
# package and pkg-config file where they go on Linux, with nothing at the
# prefix's root; then cross-builds the consumer project against it with
# find_package (TOOLCHAIN) and runs it under WINE: with each CR LF read as
# LF, it must write EXPECTED.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(BUILD WORK CONSUMER EXPECTED TOOLCHAIN WINE)

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

foreach(installed bin/varnel.exe bin/varnel-dot.exe include/varnel/draw/DotDocument.h
                  include/varnel/graph/Graph.h include/varnel/paths/Paths.h
                  lib/libvarnel_graph.a lib/libvarnel_paths.a lib/libvarnel_draw.a
                  lib/cmake/varnel/varnelConfig.cmake lib/cmake/varnel/varnelConfigVersion.cmake
                  lib/pkgconfig/varnel.pc)
  if(NOT EXISTS ${prefix}/${installed})
    message(FATAL_ERROR "cmake --install did not install ${installed}")
  endif()
endforeach()
# A parent project's own files stand at its root: Varnel's must not.
file(GLOB at_root LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
if(at_root)
  message(FATAL_ERROR "cmake --install put files at the prefix's root: ${at_root}")
endif()

run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/consumer -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
    -Dvarnel_DIR=${prefix}/lib/cmake/varnel)
run(${CMAKE_COMMAND} --build ${WORK}/consumer --target consumer)
execute_process(COMMAND ${WINE} ${WORK}/consumer/consumer.exe OUTPUT_VARIABLE wrote
                RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" wrote "${wrote}")
file(READ ${EXPECTED} expected)
if(status OR NOT wrote STREQUAL expected)
  message(FATAL_ERROR "consumer.exe (status ${status}) wrote:\n${wrote}")
endif()
