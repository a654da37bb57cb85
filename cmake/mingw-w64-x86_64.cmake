# Cross build for 64-bit Windows with Debian's MinGW-w64 g++ (the posix-threads
# flavour, whose std::thread and std::mutex are whole), run under Wine:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTORVANE_GUI=OFF
# tools/test_windows.sh does this, with GoogleTest built for Windows first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Libraries and headers come from the MinGW tree (and from prefixes given with
# CMAKE_PREFIX_PATH, such as GoogleTest's); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The runtime (libgcc, libstdc++, winpthread) linked in, so a test program runs
# on its own: under Wine, or copied to a Windows machine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs built here run under Wine: test discovery at build time and ctest.
# The wrapper keeps Wine's state in the build tree (TORVANE_WINEPREFIX, by
# default <build>/wine) and starts its server detached from the caller's output.
find_program(TORVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine)
if(NOT TORVANE_WINE)
  message(FATAL_ERROR "Wine is missing (Debian: apt install --no-install-recommends wine64)")
endif()
if(NOT TORVANE_WINEPREFIX)
  set(TORVANE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh ${TORVANE_WINE}
                                  ${TORVANE_WINEPREFIX})
