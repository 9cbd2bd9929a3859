# Cross-builds the Windows program (x86_64) with MinGW-w64. On Windows with
# MinGW-w64 on the PATH the same file works: the tools have the same names.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZELVOR_MINGW_PREFIX x86_64-w64-mingw32 CACHE STRING "Target prefix of the MinGW-w64 tools")
set(CMAKE_C_COMPILER ${ZELVOR_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${ZELVOR_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${ZELVOR_MINGW_PREFIX}-windres)

# Search headers and libraries in the target's tree only, programs on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELVOR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
