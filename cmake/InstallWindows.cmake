# cmake --install on Windows: the programs, with the licence and the README
# beside them as text that a Windows editor shows (CR LF line ends), in one
# folder, as the ZIP package holds them.
install(TARGETS ${VARNEL_PROGRAMS} RUNTIME DESTINATION .)
foreach(text LICENSE|LICENSE.txt README.md|README.txt)
  string(REPLACE "|" ";" text ${text})
  list(GET text 0 source)
  list(GET text 1 name)
  file(READ ${source} content)
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${PROJECT_BINARY_DIR}/windows/${name} "${content}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${PROJECT_BINARY_DIR}/windows/${name} DESTINATION .)
endforeach()
