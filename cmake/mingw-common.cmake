set(CMAKE_C_COMPILER   ${KELVADI_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVADI_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  ${KELVADI_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KELVADI_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Every .exe runs alone on a Windows machine: no MinGW runtime DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Tests run under Wine; the prefix and display come from the environment.
# 32-bit code runs under the WoW64 mode of the Wine inside the folder that
# scripts/wow64-root.sh makes, so that no 32-bit Linux libraries are needed;
# scripts/wine-ctest.sh mounts what it needs first. 64-bit code runs under the
# host's Wine, or the folder's where scripts/wine-ctest.sh runs it there.
if(NOT DEFINED KELVADI_WINE)
  if(KELVADI_MINGW_PREFIX STREQUAL "x86_64-w64-mingw32")
    set(KELVADI_WINE ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh wine64)
  else()
    set(KELVADI_WINE ${CMAKE_CURRENT_LIST_DIR}/../scripts/wow64-run.sh /usr/lib/wine/wine64)
  endif()
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELVADI_WINE})
