# The licences and notices that the files of the Windows packages need, in a folder beside the
# program, and where each third party's source is:
#   licenses/README.txt                what is under which licence, and where its source is
#   licenses/Pentarc.txt               the program's own licence
#   licenses/Qt/...                    Qt's LGPL-3 and the GPL-3 it builds on, the notices of the
#                                      libraries Qt bundles into its DLLs, Debian's full record
#   licenses/GCC/...                   libstdc++-6.dll and libgcc_s_seh-1.dll: the GPL-3 with
#                                      the GCC Runtime Library Exception
#   licenses/winpthreads/...           libwinpthread-1.dll
#   licenses/Qt/translations/...       Qt's translations: Debian's record of their licence
# Qt's come from its source, kept beside Qt for Windows when it is built; the compiler
# run-time's and the translations' from the Debian packages the files come from.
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

file(READ ${notices}/configure-arguments PENTARC_QT_CONFIGURE)
string(STRIP "${PENTARC_QT_CONFIGURE}" PENTARC_QT_CONFIGURE)
string(REPLACE "\n" " " PENTARC_QT_CONFIGURE "${PENTARC_QT_CONFIGURE}")
# Qt for Windows is built from the source of the host's Qt, as tools/windows has it.
execute_process(COMMAND dpkg-query -W "-f=\${source:Version}" qt6-base-dev
    OUTPUT_VARIABLE qt_version COMMAND_ERROR_IS_FATAL ANY)
set(PENTARC_QT_SOURCE "qt6-base ${qt_version}")
pentarc_debian_source(PENTARC_GCC_SOURCE ${gcc_lib}/libstdc++-6.dll)
pentarc_debian_source(PENTARC_WINPTHREADS_SOURCE ${mingw_root}/lib/libwinpthread-1.dll)
# Qt's translations: those of the same Qt version, each file named, three to a line.
list(GET PENTARC_QT_TRANSLATIONS 0 qm)
pentarc_debian_source(PENTARC_QT_TRANSLATIONS_SOURCE ${qm})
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
configure_file(windows/licenses.txt.in ${CMAKE_CURRENT_BINARY_DIR}/licenses/README.txt @ONLY)

set(licenses ${CMAKE_CURRENT_BINARY_DIR}/licenses)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licenses}/Pentarc.txt COPYONLY)
# The exception, cut from Debian's copyright record of the compiler, where it is in full.
set(gcc_copyright /usr/share/doc/gcc-mingw-w64-base/copyright)
file(READ ${gcc_copyright} text)
string(REGEX MATCH "GCC RUNTIME LIBRARY EXCEPTION\n.*requirements of the license of GCC\\.\n"
    exception "${text}")
if(NOT exception)
    message(FATAL_ERROR "${gcc_copyright} holds no GCC Runtime Library Exception")
endif()
file(WRITE ${licenses}/GCC/RUNTIME-LIBRARY-EXCEPTION.txt "${exception}")
configure_file(/usr/share/common-licenses/GPL-3 ${licenses}/GCC/GPL-3.txt COPYONLY)
configure_file(${gcc_copyright} ${licenses}/GCC/debian-copyright.txt COPYONLY)
configure_file(/usr/share/doc/mingw-w64-x86-64-dev/copyright
    ${licenses}/winpthreads/debian-copyright.txt COPYONLY)
configure_file(/usr/share/doc/qt6-translations-l10n/copyright
    ${licenses}/Qt/translations/debian-copyright.txt COPYONLY)
install(DIRECTORY ${licenses}/ DESTINATION licenses)

install(FILES ${notices}/LICENSES/LGPL-3.0-only.txt ${notices}/LICENSES/GPL-3.0-only.txt
    DESTINATION licenses/Qt)
install(FILES ${notices}/debian-copyright RENAME debian-copyright.txt DESTINATION licenses/Qt)
# What Qt's Core, Gui and Widgets, as configured, build in from its own copies.
foreach(library zlib libpng pcre2 harfbuzz-ng double-conversion md4c tinycbor easing rfc6234)
    install(DIRECTORY ${notices}/src/3rdparty/${library}/ DESTINATION licenses/Qt/${library}
        FILES_MATCHING PATTERN "LICEN[CS]E*" PATTERN "COPYING*")
endforeach()
