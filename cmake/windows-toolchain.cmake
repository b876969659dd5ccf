# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, in its posix thread model (the
# win32 one has no std::thread). Used for Qt's own build and for the program's:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake -DPENTARC_WINDOWS_QT=QT ...
# where QT is Qt for Windows' install prefix.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_AR ${triplet}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${triplet}-ranlib CACHE FILEPATH "")

# No link time in the programs and libraries' headers, so that two builds are the same.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
endforeach()

# Programs the build runs come from the build machine; what is linked only from the target's.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PENTARC_WINDOWS_QT)
if(PENTARC_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${PENTARC_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
