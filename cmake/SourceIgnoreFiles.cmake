# varnel_source_ignore_files(ROOT RESULT): sets RESULT to the patterns of
# what the release tarball of the sources in ROOT leaves out: the version
# control (.git is a file in a git worktree), build and cache folders found
# anywhere under ROOT, and editors' backup and swap files.
#
# cpack matches each pattern against a file's whole path, and a folder above
# ROOT may bear one of these names (Debian builds packages under /build), so
# a pattern matches ROOT by its depth alone, whatever characters its names
# hold. The patterns are written into CPack's configuration as they stand
# and read again there: a dot is [.], for a backslash would be read as an
# escape.
function(varnel_source_ignore_files root result)
  string(REGEX MATCHALL "/[^/]+" folders "${root}")
  set(under "^[^/]*")
  foreach(folder IN LISTS folders)
    string(APPEND under "/[^/]+")
  endforeach()
  string(APPEND under "/(.*/)?")
  set(${result} "${under}[.]git/" "${under}[.]git$" "${under}[.]cache/" "${under}build/"
                "${under}__pycache__/" "~$" "[.]swp$" PARENT_SCOPE)
endfunction()
