# The folder of the libraries the Windows program is built against (scripts/build-windows-libs.sh), found
# before the toolchain file reads it: given as KAPU_WINDOWS_PREFIX (cache or environment), or made here by
# the script, which returns at once when its folder is already built.
set(KAPU_WINDOWS_PREFIX "$ENV{KAPU_WINDOWS_PREFIX}" CACHE PATH "Qt and libpng built for Windows (scripts/build-windows-libs.sh)")
if(NOT KAPU_WINDOWS_PREFIX)
  message(STATUS "Windows libraries: scripts/build-windows-libs.sh (reused once built)")
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../../scripts/build-windows-libs.sh
    OUTPUT_VARIABLE prefix_output OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE prefix_result)
  if(NOT prefix_result EQUAL 0)
    message(FATAL_ERROR "The Windows libraries could not be built (scripts/build-windows-libs.sh)")
  endif()
  string(REGEX REPLACE ".*\n" "" prefix_output "${prefix_output}")
  set(KAPU_WINDOWS_PREFIX "${prefix_output}" CACHE PATH "Qt and libpng built for Windows (scripts/build-windows-libs.sh)" FORCE)
endif()
if(NOT EXISTS "${KAPU_WINDOWS_PREFIX}/.complete")
  message(FATAL_ERROR "KAPU_WINDOWS_PREFIX=${KAPU_WINDOWS_PREFIX} is not a finished build of scripts/build-windows-libs.sh")
endif()
# Every later run of CMake (also the one the build starts itself) reads the toolchain file again.
set(ENV{KAPU_WINDOWS_PREFIX} "${KAPU_WINDOWS_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${KAPU_WINDOWS_PREFIX}")
