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
# changelog FILE, from its trailer line (" -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000").
function(pentarc_changelog_epoch out file)
    file(STRINGS "${file}" trailers REGEX "^ -- ")
    if(NOT trailers)
        message(FATAL_ERROR "${file} has no entry with a trailer line to take the date from")
    endif()
    list(GET trailers 0 trailer)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT trailer MATCHES
       ">  [A-Z][a-z][a-z], +([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${file}: the newest entry's trailer line has no date as Debian "
            "writes it (\"Tue, 22 Dec 2026 12:00:00 +0000\"): \"${trailer}\"")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(month_name ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_3})
    set(hours ${CMAKE_MATCH_4})
    set(minutes ${CMAKE_MATCH_5})
    set(seconds ${CMAKE_MATCH_6})
    set(zone_sign ${CMAKE_MATCH_7})
    set(zone_hours ${CMAKE_MATCH_8})
    set(zone_minutes ${CMAKE_MATCH_9})
    list(FIND months ${month_name} month)
    if(month LESS 0)
        message(FATAL_ERROR "${file}: no month \"${month_name}\" in \"${trailer}\"")
    endif()
    # Days since 1970-01-01 of a date in the proleptic Gregorian calendar, counting years
    # from March so that the leap day comes last.
    if(month LESS 2)
        math(EXPR y "${year} - 1")
        math(EXPR month_from_march "${month} + 10")
    else()
        set(y ${year})
        math(EXPR month_from_march "${month} - 2")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    # The clock time, less the zone's offset from UTC.
    math(EXPR epoch "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds}
                     - ${zone_sign}(${zone_hours} * 3600 + ${zone_minutes} * 60)")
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
