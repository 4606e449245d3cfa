# 64-bit Windows from Debian's mingw-w64, posix thread model (std::thread, std::mutex). Used alike for the
# Qt libraries the program is built against and for the program itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KAPU_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${KAPU_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KAPU_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KAPU_MINGW}-windres)
set(CMAKE_AR ${KAPU_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${KAPU_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${KAPU_MINGW})
# Qt's prefix and the libraries built beside it are searched as part of the target system.
if(DEFINED ENV{KAPU_WINDOWS_PREFIX})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{KAPU_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
