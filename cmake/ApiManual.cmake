# The library's reference manual, made by Doxygen from doc/api.md, its main
# page, and the public headers into the folder given; any warning fails the
# build. The headers are read from their copies under include/varnel/ in the
# build folder, so that each page's include line is the one a user writes.
function(varnel_add_api_manual output)
  find_program(DOXYGEN doxygen REQUIRED)
  set(headers graph/Graph.h graph/EdgeOutcome.h graph/Neighbours.h graph/Node.h graph/Quiet.h
              graph/VertexNames.h
              paths/EveryVertex.h paths/Paths.h paths/SearchControl.h paths/SearchKind.h
              paths/SearchObserver.h paths/SearchTrace.h paths/UndirectedSearch.h paths/NamedCalls.h
              paths/FindCycle.h paths/TopologicalOrder.h paths/StronglyConnectedParts.h
              paths/ConnectedParts.h paths/VertexParts.h draw/DotDocument.h draw/DotMarks.h)
  # The main page first, then a page for each header.
  set(VARNEL_API_INPUT " ${PROJECT_SOURCE_DIR}/doc/api.md")
  foreach(header ${headers})
    string(APPEND VARNEL_API_INPUT " ${VARNEL_BUILD_INCLUDE_DIR}/varnel/${header}")
  endforeach()
  set(VARNEL_API_OUTPUT ${output})
  configure_file(${PROJECT_SOURCE_DIR}/doc/Doxyfile.in ${CMAKE_CURRENT_BINARY_DIR}/Doxyfile @ONLY)
  list(TRANSFORM headers PREPEND ${VARNEL_BUILD_INCLUDE_DIR}/varnel/)
  add_custom_command(OUTPUT ${output}/index.html
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${output}
                     COMMAND ${DOXYGEN} ${CMAKE_CURRENT_BINARY_DIR}/Doxyfile
                     DEPENDS ${headers} ${PROJECT_SOURCE_DIR}/doc/api.md
                             ${PROJECT_SOURCE_DIR}/doc/Doxyfile.in
                     COMMENT "Making the library's reference manual with Doxygen")
  add_custom_target(api ALL DEPENDS ${output}/index.html)
endfunction()
