# Read by cpack before each package it makes. Without dpkg-shlibdeps, cpack
# would make Debian packages that declare no dependencies, and say nothing.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(VARNEL_SHLIBDEPS dpkg-shlibdeps)
  if(NOT VARNEL_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian's package dpkg-dev): the Debian "
                        "packages would declare no dependencies.")
  endif()
endif()
