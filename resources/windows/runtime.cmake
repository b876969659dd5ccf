# Run at install time: copies into the installed folder the DLLs that the program and its Qt
# plugins load, and those that these load, found by reading their imports, from Qt for Windows
# and the compiler's run-time. What is found in neither is Windows' own. Each file it ships, the
# program and plugins too, is stripped, which also gives it the build's time as its time stamp
# (binutils writes SOURCE_DATE_EPOCH into a PE file it rewrites): the builder's, as cpack has
# it, else the commit's.
# (CMake's own search lowercases the names, which finds no Qt6Core.dll on a Linux disk.)
#   PENTARC_RUNTIME_BINARIES    the installed program and plugins, relative to the prefix
#   PENTARC_RUNTIME_DIRECTORIES where the DLLs are looked for, in order
#   PENTARC_SOURCE_DATE_EPOCH   the commit's time
cmake_policy(VERSION 3.21)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${PENTARC_SOURCE_DATE_EPOCH})
endif()
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

function(pentarc_imports binary out)
    execute_process(COMMAND "${PENTARC_OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE dump
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
    list(TRANSFORM lines REPLACE "DLL Name: " "")
    set(${out} ${lines} PARENT_SCOPE)
endfunction()

function(pentarc_strip binary)
    execute_process(COMMAND "${PENTARC_STRIP}" --strip-unneeded "${binary}"
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(pending)
foreach(binary IN LISTS PENTARC_RUNTIME_BINARIES)
    pentarc_strip("${prefix}/${binary}")
    list(APPEND pending "${prefix}/${binary}")
endforeach()
set(copied)
while(pending)
    list(POP_FRONT pending binary)
    pentarc_imports("${binary}" imports)
    foreach(name IN LISTS imports)
        if(name IN_LIST copied)
            continue()
        endif()
        foreach(folder IN LISTS PENTARC_RUNTIME_DIRECTORIES)
            if(EXISTS "${folder}/${name}")
                message(STATUS "Installing: ${prefix}/${name}")
                file(COPY_FILE "${folder}/${name}" "${prefix}/${name}")
                pentarc_strip("${prefix}/${name}")
                list(APPEND copied "${name}")
                list(APPEND pending "${prefix}/${name}")
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
