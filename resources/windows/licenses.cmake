# The licences and notices that the files of the Windows packages need, in a folder beside the
# program, and where each third party's source is:
#   licenses/README.txt                what is under which licence, and where its source is
#   licenses/Pentarc.txt               the program's own licence
#   licenses/MinGW-w64/...             the start-up code and C run-time pieces that pentarc.exe
#                                      links statically: their notice, Debian's full record
#   licenses/Qt/...                    Qt's LGPL-3 and the GPL-3 it builds on, the notices of the
#                                      libraries Qt bundles into its DLLs, Debian's full record
#   licenses/GCC/...                   libstdc++-6.dll and libgcc_s_seh-1.dll: the GPL-3 with
#                                      the GCC Runtime Library Exception
#   licenses/winpthreads/...           libwinpthread-1.dll
#   licenses/Qt/translations/...       Qt's translations: Debian's record of their licence
# Qt's come from its source, kept beside Qt for Windows when it is built; the compiler
# run-time's and the translations' from the Debian packages the files come from. Every file is
# a .txt with CRLF line ends, as Windows' own editor and Explorer want them.
set(notices ${PENTARC_WINDOWS_QT}/source-notices)
if(NOT EXISTS ${notices}/configure-arguments)
    message(FATAL_ERROR "${PENTARC_WINDOWS_QT} has no source notices: build Qt with tools/windows")
endif()

# The source package a file of this machine was installed from, with its version.
function(pentarc_debian_source out file)
    execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${owner}
        OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${source}" PARENT_SCOPE)
endfunction()

# Where a source package ("name version") stays to be had: Debian's pool drops a version once
# a newer one replaces it, its snapshot archive keeps every version it ever had.
function(pentarc_snapshot out source)
    string(REPLACE " " ";" source "${source}")
    list(GET source 0 name)
    list(GET source 1 version)
    string(REPLACE "%" "%25" version "${version}")
    string(REPLACE "+" "%2B" version "${version}")
    string(REPLACE ":" "%3A" version "${version}")
    set(${out} "https://snapshot.debian.org/package/${name}/${version}/" PARENT_SCOPE)
endfunction()

file(READ ${notices}/configure-arguments PENTARC_QT_CONFIGURE)
string(STRIP "${PENTARC_QT_CONFIGURE}" PENTARC_QT_CONFIGURE)
string(REPLACE "\n" " " PENTARC_QT_CONFIGURE "${PENTARC_QT_CONFIGURE}")
# Qt for Windows is built from the source of the host's Qt, as tools/windows has it.
execute_process(COMMAND dpkg-query -W "-f=\${source:Version}" qt6-base-dev
    OUTPUT_VARIABLE qt_version COMMAND_ERROR_IS_FATAL ANY)
set(PENTARC_QT_SOURCE "qt6-base ${qt_version}")
pentarc_debian_source(PENTARC_GCC_SOURCE ${gcc_lib}/libstdc++-6.dll)
pentarc_debian_source(PENTARC_WINPTHREADS_SOURCE ${mingw_root}/lib/libwinpthread-1.dll)
pentarc_debian_source(PENTARC_MINGW_SOURCE ${mingw_root}/lib/crt2.o)
# The GCC source that Debian's MinGW-w64 compiler was built from, as its package records it:
# "gcc-12 (= 12.2.0-14+deb12u1)".
execute_process(COMMAND dpkg-query -S ${gcc_lib}/libstdc++-6.dll OUTPUT_VARIABLE owner
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE ":.*" "" owner "${owner}")
execute_process(COMMAND dpkg-query -W "-f=\${Built-Using}" ${owner}
    OUTPUT_VARIABLE built_using COMMAND_ERROR_IS_FATAL ANY)
if(NOT built_using MATCHES "(^|, )(gcc-[0-9]+) \\(= ([^)]+)\\)")
    message(FATAL_ERROR "${owner} does not name the GCC source it was built from")
endif()
set(PENTARC_GCC_BASE_SOURCE "${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
set(PENTARC_GCC_BASE_PACKAGE "${CMAKE_MATCH_2}-source")
foreach(part QT GCC GCC_BASE MINGW WINPTHREADS)
    pentarc_snapshot(PENTARC_${part}_SNAPSHOT "${PENTARC_${part}_SOURCE}")
endforeach()
# Qt's translations: those of the same Qt version, each file named, three to a line.
list(GET PENTARC_QT_TRANSLATIONS 0 qm)
pentarc_debian_source(PENTARC_QT_TRANSLATIONS_SOURCE ${qm})
pentarc_snapshot(PENTARC_QT_TRANSLATIONS_SNAPSHOT "${PENTARC_QT_TRANSLATIONS_SOURCE}")
if(NOT PENTARC_QT_TRANSLATIONS_SOURCE MATCHES " ${Qt6_VERSION}-")
    message(FATAL_ERROR
        "Qt's translations are ${PENTARC_QT_TRANSLATIONS_SOURCE}, not Qt ${Qt6_VERSION}'s")
endif()
set(PENTARC_QT_TRANSLATION_FILES)
set(index 0)
foreach(qm IN LISTS PENTARC_QT_TRANSLATIONS)
    get_filename_component(name ${qm} NAME)
    if(index GREATER 0)
        math(EXPR column "${index} % 3")
        if(column EQUAL 0)
            string(APPEND PENTARC_QT_TRANSLATION_FILES ",\n")
        else()
            string(APPEND PENTARC_QT_TRANSLATION_FILES ", ")
        endif()
    endif()
    string(APPEND PENTARC_QT_TRANSLATION_FILES "translations\\${name}")
    math(EXPR index "${index} + 1")
endforeach()

# Made afresh at each configure, so that no file of an earlier layout is packed with them.
set(licenses ${CMAKE_CURRENT_BINARY_DIR}/licenses)
file(REMOVE_RECURSE ${licenses})

# Writes `text` to licenses/`destination` with CRLF line ends, whatever ends it had.
function(pentarc_licence_text text destination)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${licenses}/${destination} "${text}")
endfunction()
# The same for a file's text; a change to the file configures the build again.
function(pentarc_licence_file source destination)
    file(READ ${source} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    pentarc_licence_text("${text}" ${destination})
endfunction()

set(notice_template ${CMAKE_CURRENT_SOURCE_DIR}/windows/licenses.txt.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notice_template})
file(READ ${notice_template} text)
string(CONFIGURE "${text}" text @ONLY)
pentarc_licence_text("${text}" README.txt)
pentarc_licence_file(${PROJECT_SOURCE_DIR}/LICENSE Pentarc.txt)

# A licence's notice from a Debian copyright record, for the files it names with one line of
# copyright: the holders, then the licence's text without the record's indent.
function(pentarc_debian_notice record licence title destination)
    file(READ ${record} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${record})
    string(REPLACE "." "\\." pattern "${licence}")
    if(NOT text MATCHES "\nCopyright: ([^\n]+)\nLicense: ${pattern}\n(( [^\n]*\n)+)")
        message(FATAL_ERROR "${record} gives no ${licence} notice")
    endif()
    set(holders "${CMAKE_MATCH_1}")
    set(notice "\n${CMAKE_MATCH_2}")
    # Twice, for a line that only holds a dot right after another.
    string(REPLACE "\n .\n" "\n\n" notice "${notice}")
    string(REPLACE "\n .\n" "\n\n" notice "${notice}")
    string(REPLACE "\n " "\n" notice "${notice}")
    pentarc_licence_text("Copyright ${holders}\n\n${title}\n${notice}" ${destination})
endfunction()

# What pentarc.exe links of MinGW-w64 (its start-up code, and the C run-time's helpers and
# number formatting, which come from gdtoa) is public domain or under these two notices, as
# Debian's record of the source has it: the record goes with them.
set(mingw_copyright /usr/share/doc/mingw-w64-x86-64-dev/copyright)
pentarc_debian_notice(${mingw_copyright} ZPL-2.1 "Zope Public License (ZPL) Version 2.1"
    MinGW-w64/ZPL-2.1.txt)
pentarc_debian_notice(${mingw_copyright} Lucent
    "gdtoa: conversions of floating-point numbers to and from text" MinGW-w64/gdtoa.txt)
pentarc_licence_file(${mingw_copyright} MinGW-w64/debian-copyright.txt)

# The exception, cut from Debian's copyright record of the compiler, where it is in full.
set(gcc_copyright /usr/share/doc/gcc-mingw-w64-base/copyright)
file(READ ${gcc_copyright} text)
string(REGEX MATCH "GCC RUNTIME LIBRARY EXCEPTION\n.*requirements of the license of GCC\\.\n"
    exception "${text}")
if(NOT exception)
    message(FATAL_ERROR "${gcc_copyright} holds no GCC Runtime Library Exception")
endif()
pentarc_licence_text("${exception}" GCC/RUNTIME-LIBRARY-EXCEPTION.txt)
pentarc_licence_file(/usr/share/common-licenses/GPL-3 GCC/GPL-3.txt)
pentarc_licence_file(${gcc_copyright} GCC/debian-copyright.txt)
pentarc_licence_file(${mingw_copyright} winpthreads/debian-copyright.txt)
pentarc_licence_file(/usr/share/doc/qt6-translations-l10n/copyright
    Qt/translations/debian-copyright.txt)

pentarc_licence_file(${notices}/LICENSES/LGPL-3.0-only.txt Qt/LGPL-3.0-only.txt)
pentarc_licence_file(${notices}/LICENSES/GPL-3.0-only.txt Qt/GPL-3.0-only.txt)
pentarc_licence_file(${notices}/debian-copyright Qt/debian-copyright.txt)
# What Qt's Core, Gui and Widgets, as configured, build in from its own copies, each notice
# named as its file is without its extension (LICENSE.md is LICENSE.txt).
foreach(library zlib libpng pcre2 harfbuzz-ng double-conversion md4c tinycbor easing rfc6234)
    set(from ${notices}/src/3rdparty/${library})
    file(GLOB_RECURSE files RELATIVE ${from} ${from}/LICEN[CS]E* ${from}/COPYING*)
    if(NOT files)
        message(FATAL_ERROR "Qt's source notices hold no licence of ${library}")
    endif()
    foreach(file IN LISTS files)
        get_filename_component(folder ${file} DIRECTORY)
        get_filename_component(stem ${file} NAME_WE)
        set(to Qt/${library}/${folder}/${stem}.txt)
        string(REPLACE "//" "/" to ${to})
        if(EXISTS ${licenses}/${to})
            message(FATAL_ERROR "Two of ${library}'s notices would both be ${to}")
        endif()
        pentarc_licence_file(${from}/${file} ${to})
    endforeach()
endforeach()
install(DIRECTORY ${licenses}/ DESTINATION licenses)
