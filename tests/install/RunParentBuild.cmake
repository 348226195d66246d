# Builds the consumer project in WORK with Varnel's source folder SOURCE taken
# in as FROM (subdirectory or fetch), as a parent project would, and checks
# that its programs write EXPECTED, that Varnel's files do not go into the
# parent's install, and that the parent's cpack packages the parent.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(SOURCE CONSUMER EXPECTED WORK FROM CXX)

file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/build -DCMAKE_CXX_COMPILER=${CXX}
    -DVARNEL_FROM=${FROM} -DVARNEL_SOURCE=${SOURCE})
run(${CMAKE_COMMAND} --build ${WORK}/build --target consumer shared_consumer -j 2)
expect_output(${WORK}/build/consumer ${EXPECTED} ${WORK}/actual)
expect_output(${WORK}/build/shared_consumer ${EXPECTED} ${WORK}/shared-actual)

run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
file(GLOB_RECURSE installed RELATIVE ${WORK}/prefix ${WORK}/prefix/*)
if(NOT installed STREQUAL "bin/consumer")
  message(FATAL_ERROR "the parent's install holds: ${installed}")
endif()

file(STRINGS ${WORK}/build/CPackConfig.cmake package_name REGEX "CPACK_PACKAGE_NAME ")
if(NOT package_name MATCHES "\"varnel_consumer\"")
  message(FATAL_ERROR "the parent's cpack packages ${package_name}")
endif()
