# The time a build stands for, in seconds since 1970: SOURCE_DATE_EPOCH where the builder sets
# it, else the commit's own time, else (a source tarball without git) the newest changelog
# entry's date. As a script, for the tests, it prints what it finds:
#   cmake -DSOURCE_DIR=FOLDER -P SourceDate.cmake      the time a build of FOLDER stands for
#   cmake -DCHANGELOG=FILE -P SourceDate.cmake         the newest entry's time in FILE

# pentarc_check_source_date_epoch(VALUE): stops the configuration unless VALUE is a whole
# number of seconds. A builder's SOURCE_DATE_EPOCH that is empty or malformed would otherwise
# reach the tools that stamp the build, and each build would differ.
function(pentarc_check_source_date_epoch value)
    if(NOT value MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH must be a whole number of seconds since "
            "1970-01-01 00:00 UTC, not \"${value}\": set it to one, or unset it to take the "
            "commit's time")
    endif()
endfunction()

# pentarc_changelog_epoch(OUT FILE): OUT is the time of the newest entry of the Debian
# changelog FILE, as dpkg reads it.
function(pentarc_changelog_epoch out file)
    find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
    if(NOT DPKG_PARSECHANGELOG)
        message(FATAL_ERROR "Without git the build takes its time from ${file}, which needs "
            "dpkg-parsechangelog (package dpkg-dev): install it, or set SOURCE_DATE_EPOCH")
    endif()
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${file} -STimestamp
        OUTPUT_VARIABLE epoch ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT epoch MATCHES "^[0-9]+$")
        string(STRIP "${error}" error)
        message(FATAL_ERROR "${file} gives no date for the build to take: ${error}")
    endif()
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# pentarc_commit_epoch(OUT FOLDER): OUT is the time of the commit checked out in FOLDER. Git
# will not read a checkout that another user owns ("dubious ownership"); this one is read all
# the same, saying so, since only the commit's time is asked for. Stops the configuration if
# git cannot give it.
function(pentarc_commit_epoch out folder)
    find_package(Git QUIET)
    if(NOT GIT_FOUND)
        message(FATAL_ERROR "${folder} is a git checkout, but git is not installed, and the "
            "build takes its time from the commit: install git, or set SOURCE_DATE_EPOCH")
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${folder}
        OUTPUT_VARIABLE epoch ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(error MATCHES "dubious ownership")
        message(STATUS "git does not trust ${folder}, which another user owns; the build's "
            "time is read from its commit all the same")
        execute_process(COMMAND ${GIT_EXECUTABLE} -c safe.directory=${folder}
                                log -1 --format=%ct
            WORKING_DIRECTORY ${folder}
            OUTPUT_VARIABLE epoch ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        string(STRIP "${error}" error)
        message(FATAL_ERROR "git cannot give the time of the commit checked out in ${folder}, "
            "which the build takes as its own: ${error}\nSet SOURCE_DATE_EPOCH to build anyway.")
    endif()
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# pentarc_source_date_epoch(OUT FOLDER): OUT is the time a build of the sources in FOLDER
# stands for.
function(pentarc_source_date_epoch out folder)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        pentarc_check_source_date_epoch("$ENV{SOURCE_DATE_EPOCH}")
        set(epoch $ENV{SOURCE_DATE_EPOCH})
    elseif(EXISTS ${folder}/.git)
        pentarc_commit_epoch(epoch ${folder})
    else()
        pentarc_changelog_epoch(epoch ${folder}/resources/debian/changelog)
    endif()
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(DEFINED CHANGELOG)
        pentarc_changelog_epoch(epoch "${CHANGELOG}")
    else()
        pentarc_source_date_epoch(epoch "${SOURCE_DIR}")
    endif()
    message("${epoch}")
endif()
