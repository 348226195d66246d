# cmake --install: the programs and their man pages (component runtime); the
# libraries, their headers under include/varnel/, a CMake package that
# exports varnel::graph, varnel::paths and varnel::draw and a pkg-config
# file (component development); each component with its copyright and changelog, as Debian
# documents a package. GNUInstallDirs decides every folder: under the prefix
# /usr, which the presets set, the libraries go to Debian's multiarch folder.
include(CMakePackageConfigHelpers)

set(VARNEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/varnel)

install(TARGETS ${VARNEL_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

# Debian ships man pages and changelogs compressed, without a time stamp.
# Where gzip is missing (a Windows machine, a minimal container) they are
# installed as they are.
find_program(GZIP gzip)
set(VARNEL_MAN_PAGES)
set(compressed)
foreach(source doc/varnel.1 doc/varnel-dot.1 doc/changelog)
  get_filename_component(name ${source} NAME)
  if(GZIP)
    set(output ${PROJECT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
                       DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${output})
  else()
    set(output ${PROJECT_SOURCE_DIR}/${source})
  endif()
  if(name STREQUAL "changelog")
    set(VARNEL_CHANGELOG ${output})
  else()
    list(APPEND VARNEL_MAN_PAGES ${output})
  endif()
endforeach()
if(GZIP)
  add_custom_target(varnel_compressed_docs ALL DEPENDS ${compressed})
endif()
install(FILES ${VARNEL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)

# The tags that lintian may find, each with its reason.
if(NOT WIN32)
  install(FILES cmake/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          RENAME varnel COMPONENT runtime)
endif()

# Debian's machine-readable copyright file, its licence text taken from LICENSE:
# each line indented by one space, an empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^MIT License\n\nCopyright \\(c\\) [^\n]*\n\n" "" licence "${licence}")
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(VARNEL_COPYRIGHT ${PROJECT_BINARY_DIR}/copyright)
file(WRITE ${VARNEL_COPYRIGHT}
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: ${PROJECT_NAME}\n"
     "Upstream-Contact: The Varnel developers <varnel@example.org>\n\n"
     "Files: *\n"
     "Copyright: 2026 The Varnel developers\n"
     "License: Expat\n ${licence}\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
foreach(component_and_package runtime|varnel development|varnel-dev)
  string(REPLACE "|" ";" component_and_package ${component_and_package})
  list(GET component_and_package 0 component)
  list(GET component_and_package 1 package)
  install(FILES ${VARNEL_COPYRIGHT} ${VARNEL_CHANGELOG}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

# The library's reference manual, where Doxygen made one, in Debian's
# folder for a package's HTML documentation, registered with doc-base.
if(VARNEL_API_MANUAL_DIR)
  set(VARNEL_MANUAL_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/varnel-dev/html)
  install(DIRECTORY ${VARNEL_API_MANUAL_DIR}/ DESTINATION ${VARNEL_MANUAL_DIR}
          COMPONENT development)
  if(NOT WIN32)
    set(VARNEL_MANUAL_FULL_DIR ${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/varnel-dev/html)
    configure_file(cmake/doc-base.in ${PROJECT_BINARY_DIR}/doc-base @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/doc-base DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc-base
            RENAME varnel-dev COMPONENT development)
  endif()
endif()

install(TARGETS ${VARNEL_LIBRARIES} EXPORT varnelTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(FILES ${VARNEL_GRAPH_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/varnel/graph
        COMPONENT development)
install(FILES ${VARNEL_PATHS_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/varnel/paths
        COMPONENT development)
install(FILES ${VARNEL_DRAW_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/varnel/draw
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

# For builds without CMake: pkg-config --cflags --libs varnel. Its folders
# are given from the file's own, not from prefix: pkg-config --define-prefix
# would take the prefix of a multiarch folder to be <prefix>/lib.
set(VARNEL_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH VARNEL_PC_TO_PREFIX /prefix/${VARNEL_PC_DIR} /prefix)
file(RELATIVE_PATH to_libdir /prefix/${VARNEL_PC_DIR} /prefix/${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH to_includedir /prefix/${VARNEL_PC_DIR} /prefix/${CMAKE_INSTALL_INCLUDEDIR})
string(REGEX REPLACE "/$" "" VARNEL_PC_TO_PREFIX ${VARNEL_PC_TO_PREFIX})
string(REGEX REPLACE "/$" "" to_libdir ${to_libdir})
set(VARNEL_PC_LIBDIR \${pcfiledir}/${to_libdir})
set(VARNEL_PC_INCLUDEDIR \${pcfiledir}/${to_includedir})
configure_file(cmake/varnel.pc.in ${PROJECT_BINARY_DIR}/varnel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/varnel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)
