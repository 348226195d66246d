# Configures SOURCE in WORK where no gzip can be found, as on a Windows machine
# or in a minimal container, then builds and installs the programs: the man page
# must be installed as it is, uncompressed.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(SOURCE WORK CXX MAKE)

file(REMOVE_RECURSE ${WORK})
# A PATH with only the assembler and linker, which the compiler runs, and
# none of CMake's own places to look for programs; the compiler and make are
# named outright.
file(MAKE_DIRECTORY ${WORK}/path)
foreach(tool as ld)
  find_program(${tool}_program ${tool} REQUIRED)
  file(CREATE_LINK ${${tool}_program} ${WORK}/path/${tool} SYMBOLIC)
endforeach()
run(${CMAKE_COMMAND} -E env PATH=${WORK}/path
    ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_MAKE_PROGRAM=${MAKE} -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
    -DCMAKE_BUILD_TYPE=Release)
file(STRINGS ${WORK}/build/CMakeCache.txt gzip REGEX "^GZIP:")
if(NOT gzip MATCHES "NOTFOUND")
  message(FATAL_ERROR "the configure found gzip: ${gzip}")
endif()
run(${CMAKE_COMMAND} --build ${WORK}/build --target varnel varnel-dot -j 2)
run(${CMAKE_COMMAND} --install ${WORK}/build --component runtime --prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} -E compare_files ${SOURCE}/doc/varnel.1
    ${WORK}/prefix/share/man/man1/varnel.1)
