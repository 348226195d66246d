# cmake --install: the program and its man page (component runtime); the
# libraries, their headers under include/varnel/ and a CMake package that
# exports varnel::graph and varnel::paths (component development).
include(CMakePackageConfigHelpers)

set(VARNEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/varnel)

install(TARGETS varnel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

# Debian ships man pages compressed.
find_program(GZIP gzip REQUIRED)
set(VARNEL_MAN_PAGE ${PROJECT_BINARY_DIR}/varnel.1.gz)
add_custom_command(OUTPUT ${VARNEL_MAN_PAGE}
                   COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/doc/varnel.1 > ${VARNEL_MAN_PAGE}
                   DEPENDS doc/varnel.1 VERBATIM)
add_custom_target(varnel_man_page ALL DEPENDS ${VARNEL_MAN_PAGE})
install(FILES ${VARNEL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)

install(TARGETS varnel_graph varnel_paths EXPORT varnelTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(FILES ${VARNEL_GRAPH_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/varnel/graph
        COMPONENT development)
install(FILES ${VARNEL_PATHS_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/varnel/paths
        COMPONENT development)
install(EXPORT varnelTargets NAMESPACE varnel:: DESTINATION ${VARNEL_CMAKE_DIR}
        COMPONENT development)

configure_package_config_file(cmake/varnelConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/varnelConfig.cmake
                              INSTALL_DESTINATION ${VARNEL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/varnelConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/varnelConfig.cmake
              ${PROJECT_BINARY_DIR}/varnelConfigVersion.cmake
        DESTINATION ${VARNEL_CMAKE_DIR} COMPONENT development)
