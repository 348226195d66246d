# The Windows ZIP package's layout: the programs, with the licence and the
# README beside them as text that a Windows editor shows (CR LF line ends),
# in one folder. They form the component zip, which only cpack installs:
# cmake --install puts the programs under bin/ and the library beside them,
# as on any other system (Install.cmake).
install(TARGETS ${VARNEL_PROGRAMS} RUNTIME DESTINATION . COMPONENT zip EXCLUDE_FROM_ALL)
foreach(text LICENSE|LICENSE.txt README.md|README.txt)
  string(REPLACE "|" ";" text ${text})
  list(GET text 0 source)
  list(GET text 1 name)
  file(READ ${source} content)
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${PROJECT_BINARY_DIR}/windows/${name} "${content}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${PROJECT_BINARY_DIR}/windows/${name} DESTINATION . COMPONENT zip
          EXCLUDE_FROM_ALL)
endforeach()
