# cpack -G DEB: varnel_<version>_<arch>.deb with the program and its man
# page, and varnel-dev_<version>_<arch>.deb with the libraries, headers and
# CMake package.
set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VENDOR "The Varnel developers")
set(CPACK_PACKAGE_CONTACT "The Varnel developers <varnel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "Varnel reads a vertex count and edges typed at the console, lists every adjacency list after every edge, searches the graph depth-first from a root with a full trace, and answers whether a path leads from the root to each vertex asked for.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME varnel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME varnel-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "Static libraries, headers and CMake package of Varnel's graph and path search, for find_package(varnel).")
include(CPack)
