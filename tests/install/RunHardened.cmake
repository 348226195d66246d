# Builds SOURCE with its release preset in WORK and checks that it is
# hardened as Debian's own packages are: hardening-check passes on every
# installed program, and lintian finds nothing, not even information tags,
# in the Debian packages but what the packages' overrides give a reason for.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(SOURCE WORK CPACK HARDENING_CHECK LINTIAN)

file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} -S ${SOURCE} --preset release -B ${WORK}/build)
run(${CMAKE_COMMAND} --build ${WORK}/build -j 2)
run(${CMAKE_COMMAND} --install ${WORK}/build --component runtime --prefix ${WORK}/prefix)

file(GLOB programs ${WORK}/prefix/bin/*)
if(NOT programs)
  message(FATAL_ERROR "the release build installs no program")
endif()
# No program linked on Debian 12 can mark itself for control-flow protection:
# the C runtime's crt1.o carries no such mark, and the linker keeps only
# marks that every object carries.
# Nor does _FORTIFY_SOURCE=2 find any call of the program to fortify (the
# reason is in cmake/lintian-overrides).
run(${HARDENING_CHECK} --nocfprotection --nofortify ${programs})

run(${CPACK} -G DEB --config ${WORK}/build/CPackConfig.cmake -B ${WORK}/packages)
file(GLOB packages ${WORK}/packages/*.deb)
execute_process(COMMAND ${LINTIAN} -I --tag-display-limit 0 ${packages}
                OUTPUT_VARIABLE tags ERROR_VARIABLE tags RESULT_VARIABLE status)
string(REGEX REPLACE "running with root privileges is not recommended!\n?" "" tags "${tags}")
if(status OR tags MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "lintian -I (status ${status}):\n${tags}")
endif()
