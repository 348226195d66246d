# Makes the release tarball NAME.tar.gz of the build tree BUILD in WORK,
# checks that it holds the tracked sources of SOURCE and nothing else (when
# SOURCE is a git work tree), unpacks it there, builds varnel from it alone
# and runs it on one transcript. Before that, a tarball made the same way of
# a planted tree must leave out what the source tarball's patterns name, and
# nothing more.
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SourceIgnoreFiles.cmake)
require(BUILD SOURCE CPACK WORK NAME CXX TRANSCRIPT_INPUT TRANSCRIPT_GOLDEN RUN_TRANSCRIPT)

# Makes the tarball name.tar.gz in WORK with cpack's configuration config;
# sets result to its files' paths below its top folder, sorted.
function(make_tarball config name result)
  run(${CPACK} --config ${config} -B ${WORK})
  set(tarball ${WORK}/${name}.tar.gz)
  if(NOT EXISTS ${tarball})
    file(GLOB made ${WORK}/*)
    message(FATAL_ERROR "no ${tarball}; cpack made: ${made}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${tarball} OUTPUT_VARIABLE listed
                  RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "cannot list ${tarball}")
  endif()
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" listed "${listed}")
  set(files)
  foreach(entry ${listed})
    if(NOT entry MATCHES "/$")
      string(REGEX REPLACE "^${name}/" "" entry ${entry})
      list(APPEND files ${entry})
    endif()
  endforeach()
  list(SORT files)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})

# The planted tree stands under folders bearing every name left out, as a
# checkout may (Debian builds under /build): they must not count. Beside
# each file left out, one whose name comes close.
set(planted ${WORK}/build/.cache/__pycache__/.git/planted)
set(left_out .git/config sub/.git .cache/clangd/index build/dev/CMakeCache.txt tests/build/x
             tests/__pycache__/run_case.pyc main.cpp~ .main.cpp.swp)
set(kept .gitignore xgit/kept sub/gitx xcache/kept rebuild/kept builds/kept tests/build.txt
         __pycache__x/kept a~b notes.swp.txt aswp)
foreach(file ${left_out} ${kept})
  file(WRITE ${planted}/${file} "")
endforeach()
varnel_source_ignore_files(${planted} patterns)
file(WRITE ${WORK}/planted-config.cmake
     "include(${BUILD}/CPackSourceConfig.cmake)\n"
     "set(CPACK_INSTALLED_DIRECTORIES \"${planted};/\")\n"
     "set(CPACK_IGNORE_FILES \"${patterns}\")\n"
     "set(CPACK_PACKAGE_FILE_NAME planted)\n")
make_tarball(${WORK}/planted-config.cmake planted files)
list(SORT kept)
if(NOT files STREQUAL kept)
  message(FATAL_ERROR "the planted tree's tarball holds\n  ${files}\nnot\n  ${kept}")
endif()

make_tarball(${BUILD}/CPackSourceConfig.cmake ${NAME} files)
set(tarball ${WORK}/${NAME}.tar.gz)
find_program(GIT git)
execute_process(COMMAND ${GIT} -C ${SOURCE} ls-files OUTPUT_VARIABLE tracked
                RESULT_VARIABLE not_a_work_tree ERROR_QUIET)
if(GIT AND NOT not_a_work_tree)
  string(REGEX REPLACE "\n$" "" tracked "${tracked}")
  string(REPLACE "\n" ";" tracked "${tracked}")
  list(SORT tracked)
  if(NOT files STREQUAL tracked)
    set(extra ${files})
    list(REMOVE_ITEM extra ${tracked})
    set(missing ${tracked})
    list(REMOVE_ITEM missing ${files})
    message(FATAL_ERROR "the tarball differs from the tracked files:\n"
                        "  not tracked: ${extra}\n  missing: ${missing}")
  endif()
endif()

run(${CMAKE_COMMAND} -E chdir ${WORK} ${CMAKE_COMMAND} -E tar xzf ${tarball})
run(${CMAKE_COMMAND} -S ${WORK}/${NAME} -B ${WORK}/build -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX})
run(${CMAKE_COMMAND} --build ${WORK}/build --target varnel -j 2)
run(${CMAKE_COMMAND} -DPROGRAM=${WORK}/build/varnel -DINPUT=${TRANSCRIPT_INPUT}
    -DGOLDEN=${TRANSCRIPT_GOLDEN} -DSTATUS=0 -DACTUAL=${WORK}/transcript.actual
    -P ${RUN_TRANSCRIPT})

# A packager's newer compiler may warn where this one does not: a build
# without the presets must not stop on warnings.
file(READ ${WORK}/build/CMakeFiles/varnel.dir/flags.make flags)
if(flags MATCHES "-Werror")
  message(FATAL_ERROR "a build from the tarball treats warnings as errors:\n${flags}")
endif()
