# Makes the Debian packages of the build tree BUILD with cpack in WORK,
# checks them with lintian, unpacks them there with dpkg-deb (nothing is
# installed on the machine), checks their contents, runs the unpacked varnel
# on one transcript, and builds the consumer project against the unpacked
# -dev package with find_package and with pkg-config: both must write
# CONSUMER_EXPECTED. Without dpkg-shlibdeps, cpack must fail.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(CPACK BUILD WORK VERSION TRANSCRIPT_INPUT TRANSCRIPT_GOLDEN RUN_TRANSCRIPT LIBDIR CXX
        CONSUMER CONSUMER_EXPECTED LINTIAN PKG_CONFIG)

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

# Every error and warning of Debian's checker fails the packages. This
# build is a debug one, so its information tags stay: the hardened release
# build's packages must have none (RunHardened.cmake).
execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 ${program_package}
                        ${development_package}
                OUTPUT_VARIABLE tags ERROR_VARIABLE tags RESULT_VARIABLE status)
if(status OR tags MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian (status ${status}):\n${tags}")
endif()

# Where Doxygen made the reference manual, the development package holds it.
set(manual_pages)
if(MANUAL)
  set(manual_pages usr/share/doc/varnel-dev/html/index.html
                   usr/share/doc/varnel-dev/html/classvarnel_1_1Graph.html)
endif()
foreach(packaged ${manual_pages} usr/bin/varnel usr/bin/varnel-dot usr/share/man/man1/varnel.1.gz
                 usr/share/man/man1/varnel-dot.1.gz usr/include/varnel/draw/DotDocument.h
                 usr/include/varnel/graph/Graph.h
                 usr/include/varnel/paths/Paths.h usr/${LIBDIR}/cmake/varnel/varnelConfig.cmake
                 usr/${LIBDIR}/pkgconfig/varnel.pc usr/share/doc/varnel/copyright
                 usr/share/doc/varnel/changelog.gz usr/share/doc/varnel-dev/copyright
                 usr/share/doc/varnel-dev/changelog.gz)
  if(NOT EXISTS ${WORK}/root/${packaged})
    message(FATAL_ERROR "the packages hold no ${packaged}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb --field ${program_package} Package Version Depends
                OUTPUT_VARIABLE fields)
if(NOT fields MATCHES "Package: varnel\nVersion: ${VERSION}\nDepends: [^\n]*libc6")
  message(FATAL_ERROR "unexpected control fields:\n${fields}")
endif()

# Where dpkg-shlibdeps cannot be found, cpack must fail rather than make
# packages without Depends. The folders that hold it are hidden from its
# search; file and dpkg, which may stand beside it, are given.
find_program(shlibdeps dpkg-shlibdeps REQUIRED)
find_program(file_tool file REQUIRED)
get_filename_component(shlibdeps_dir ${shlibdeps} DIRECTORY)
file(REAL_PATH ${shlibdeps_dir} shlibdeps_real_dir)
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake
                        -B ${WORK}/without-shlibdeps
                        -D "CMAKE_IGNORE_PATH=${shlibdeps_dir};${shlibdeps_real_dir};/bin;/usr/bin"
                        -D FILE_EXECUTABLE=${file_tool} -D CPACK_DEBIAN_PACKAGE_ARCHITECTURE=${arch}
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT said MATCHES "dpkg-shlibdeps is missing \\(Debian's package dpkg-dev\\)")
  message(FATAL_ERROR "cpack without dpkg-shlibdeps (status ${status}):\n${said}")
endif()

run(${CMAKE_COMMAND} -DPROGRAM=${WORK}/root/usr/bin/varnel -DINPUT=${TRANSCRIPT_INPUT}
    -DGOLDEN=${TRANSCRIPT_GOLDEN} -DSTATUS=0 -DACTUAL=${WORK}/transcript.actual
    -P ${RUN_TRANSCRIPT})

run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/consumer -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_PREFIX_PATH=${WORK}/root/usr)
run(${CMAKE_COMMAND} --build ${WORK}/consumer)
expect_output(${WORK}/consumer/consumer ${CONSUMER_EXPECTED} ${WORK}/consumer.actual)
build_with_pkg_config(${PKG_CONFIG} ${CXX} "${CONSUMER}/main.cpp;${CONSUMER}/search.cpp"
                      ${WORK}/root/usr/${LIBDIR}/pkgconfig
                      ${WORK}/pkg-config-consumer --define-prefix)
expect_output(${WORK}/pkg-config-consumer ${CONSUMER_EXPECTED} ${WORK}/pkg-config.actual)
