# cpack -G DEB: varnel_<version>_<arch>.deb with the programs and their man
# pages, and varnel-dev_<version>_<arch>.deb with the libraries, headers,
# CMake package and pkg-config file; each with its copyright and changelog.
# Built for Windows, cpack makes a ZIP instead.
set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VENDOR "The Varnel developers")
set(CPACK_PACKAGE_CONTACT "The Varnel developers <varnel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the lines of a long description within 80 columns.
string(JOIN "\n" CPACK_DEBIAN_RUNTIME_DESCRIPTION
       "Varnel reads a vertex count and edges typed at the console, lists every"
       "adjacency list after every edge, searches the graph depth-first from a"
       "root with a full trace, and answers whether a path leads from the root"
       "to each vertex asked for.")
if(WIN32)
  # cpack: varnel-<version>-win64.zip, the programs, licence and README in
  # one folder: the component zip alone (InstallWindows.cmake).
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};zip;/")
  # Kept apart too: including CPack leaves the source package's name in
  # CPACK_PACKAGE_FILE_NAME.
  set(VARNEL_WINDOWS_PACKAGE ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
  set(CPACK_PACKAGE_FILE_NAME ${VARNEL_WINDOWS_PACKAGE})
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL runtime development)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageChecks.cmake)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME varnel)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME varnel-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  string(JOIN "\n" CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
         "Static libraries and headers of Varnel's graph and path search, with a"
         "CMake package for find_package(varnel) and a pkg-config file, varnel.pc.")
endif()
# The programs ship without their symbols.
set(CPACK_STRIP_FILES ON)

# cpack --config CPackSourceConfig.cmake: varnel-<version>.tar.gz, the sources
# without what cmake/SourceIgnoreFiles.cmake leaves out.
include(${CMAKE_CURRENT_LIST_DIR}/SourceIgnoreFiles.cmake)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
varnel_source_ignore_files(${CMAKE_SOURCE_DIR} CPACK_SOURCE_IGNORE_FILES)
include(CPack)
