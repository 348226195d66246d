# Makes the Windows package NAME.zip of the cross build BUILD in WORK,
# checks what it holds, unpacks it into a folder of its own and runs the
# varnel.exe found there under WINE, on one transcript. The program is
# static: no MinGW folder is on Wine's path, and none is needed.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
require(BUILD CPACK WORK NAME WINE TRANSCRIPT_INPUT TRANSCRIPT_GOLDEN RUN_TRANSCRIPT)

file(REMOVE_RECURSE ${WORK})
run(${CPACK} -G ZIP --config ${BUILD}/CPackConfig.cmake -B ${WORK})
set(zip ${WORK}/${NAME}.zip)
if(NOT EXISTS ${zip})
  file(GLOB made ${WORK}/*)
  message(FATAL_ERROR "no ${zip}; cpack made: ${made}")
endif()

file(MAKE_DIRECTORY ${WORK}/unpacked)
run(${CMAKE_COMMAND} -E chdir ${WORK}/unpacked ${CMAKE_COMMAND} -E tar xf ${zip})
set(folder ${WORK}/unpacked/${NAME})
file(GLOB_RECURSE held RELATIVE ${folder} ${folder}/*)
list(SORT held)
if(NOT held STREQUAL "LICENSE.txt;README.txt;varnel-dot.exe;varnel.exe")
  message(FATAL_ERROR "${zip} holds: ${held}")
endif()
foreach(text README.txt LICENSE.txt)
  find_bare_line_end(${folder}/${text} bare)
  if(bare)
    message(FATAL_ERROR "${text} does not end all its lines with CR LF")
  endif()
endforeach()

run(${CMAKE_COMMAND} -E env --unset=WINEPATH ${CMAKE_COMMAND} -DPROGRAM=${folder}/varnel.exe
    -DLAUNCHER=${WINE} -DCRLF=ON -DINPUT=${TRANSCRIPT_INPUT} -DGOLDEN=${TRANSCRIPT_GOLDEN}
    -DSTATUS=0 -DACTUAL=${WORK}/transcript.actual -P ${RUN_TRANSCRIPT})
