# Installs the build tree BUILD into STAGE and checks what landed there, then
# builds the consumer project against it twice: with find_package, and with a
# plain compiler line from pkg-config. Its programs must write EXPECTED, the
# one that takes the library through a shared library of its own too.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(BUILD STAGE SOURCE EXPECTED CXX LIBDIR PKG_CONFIG)

file(REMOVE_RECURSE ${STAGE})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE}/prefix)

foreach(installed bin/varnel bin/varnel-dot share/man/man1/varnel.1.gz
                  share/man/man1/varnel-dot.1.gz include/varnel/draw/DotDocument.h
                  include/varnel/graph/Graph.h
                  include/varnel/graph/Node.h include/varnel/paths/Paths.h
                  ${LIBDIR}/libvarnel_graph.a ${LIBDIR}/libvarnel_paths.a ${LIBDIR}/libvarnel_draw.a
                  ${LIBDIR}/cmake/varnel/varnelConfig.cmake
                  ${LIBDIR}/cmake/varnel/varnelConfigVersion.cmake ${LIBDIR}/pkgconfig/varnel.pc
                  share/doc/varnel/copyright share/doc/varnel/changelog.gz
                  share/doc/varnel-dev/copyright share/doc/varnel-dev/changelog.gz)
  if(NOT EXISTS ${STAGE}/prefix/${installed})
    message(FATAL_ERROR "cmake --install did not install ${installed}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${STAGE}/build -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_PREFIX_PATH=${STAGE}/prefix)
run(${CMAKE_COMMAND} --build ${STAGE}/build)
expect_output(${STAGE}/build/consumer ${EXPECTED} ${STAGE}/actual)
expect_output(${STAGE}/build/shared_consumer ${EXPECTED} ${STAGE}/shared-actual)

build_with_pkg_config(${PKG_CONFIG} ${CXX} "${SOURCE}/main.cpp;${SOURCE}/search.cpp"
                      ${STAGE}/prefix/${LIBDIR}/pkgconfig
                      ${STAGE}/pkg-config-consumer)
expect_output(${STAGE}/pkg-config-consumer ${EXPECTED} ${STAGE}/pkg-config-actual)
