# Builds the same commit into the same bytes, whatever the folder, the time or the umask.

include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)
pentarc_source_date_epoch(PENTARC_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR})

# rcc stamps each embedded file with its modification time unless SOURCE_DATE_EPOCH is set in
# its environment; every custom rule, rcc's among them, runs with it. And under C.UTF-8, which
# changes nothing they make: Qt 6.8's tools (lrelease) warn at length under a locale that is
# not UTF-8, as an empty environment's is.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PENTARC_SOURCE_DATE_EPOCH} LC_ALL=C.UTF-8")

# No folder names in what the compiler writes (__FILE__, debug information, and through them
# the GNU build ID). The build folder last: it may lie inside the source folder. A debug build
# keeps them, for the debugger to find the sources.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
                    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
