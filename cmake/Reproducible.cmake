# Builds the same commit into the same bytes, whatever the folder, the time or the umask.

# The time the build stands for: SOURCE_DATE_EPOCH where the builder sets it, else the commit's
# own time, else (a source tarball without git) the newest changelog entry's date.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(PENTARC_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE PENTARC_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
    if(NOT PENTARC_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        set(PENTARC_SOURCE_DATE_EPOCH 1797940800) # Tue, 22 Dec 2026 12:00:00 +0000
    endif()
endif()

# rcc stamps each embedded file with its modification time unless SOURCE_DATE_EPOCH is set in
# its environment; every custom rule, rcc's among them, runs with it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PENTARC_SOURCE_DATE_EPOCH}")

# No folder names in what the compiler writes (__FILE__, debug information, and through them
# the GNU build ID). The build folder last: it may lie inside the source folder. A debug build
# keeps them, for the debugger to find the sources.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
                    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
