# The program for Windows: its icon and version information, the portable folder (a zip) and
# the installer (NSIS), each holding the program, the Qt and compiler run-time DLLs, the
# plugins it loads and Qt's translations in the program's languages, and nothing else.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(PENTARC_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)
find_program(PENTARC_STRIP NAMES x86_64-w64-mingw32-strip strip REQUIRED)
find_program(PENTARC_ICOTOOL icotool REQUIRED) # icoutils

# The icon from the renderings of the same drawing as the desktop's icon, smallest first, each
# kept as PNG (--raw), which Windows reads inside an .ico at every size.
set(icon_sizes 16 24 32 48 64 128 256)
set(pngs)
set(raw_pngs)
foreach(size IN LISTS icon_sizes)
    list(APPEND pngs ${CMAKE_CURRENT_SOURCE_DIR}/icons/pentarc-${size}.png)
    list(APPEND raw_pngs --raw=${CMAKE_CURRENT_SOURCE_DIR}/icons/pentarc-${size}.png)
endforeach()
set(PENTARC_ICO ${CMAKE_CURRENT_BINARY_DIR}/pentarc.ico)
add_custom_command(OUTPUT ${PENTARC_ICO}
    COMMAND ${PENTARC_ICOTOOL} --create --output=${PENTARC_ICO} ${raw_pngs}
    DEPENDS ${pngs}
    COMMENT "Making the Windows icon"
    VERBATIM)
add_custom_target(windows_icon DEPENDS ${PENTARC_ICO})

set(PENTARC_VENDOR "The Pentarc developers")
set(PENTARC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/pentarc.manifest)
configure_file(windows/pentarc.manifest.in ${PENTARC_MANIFEST} @ONLY)
configure_file(windows/pentarc.rc.in ${CMAKE_CURRENT_BINARY_DIR}/pentarc.rc @ONLY)
target_sources(pentarc PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/pentarc.rc)
# Seen where the program's target is made: a source's properties belong to a directory.
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/pentarc.rc TARGET_DIRECTORY pentarc APPEND
    PROPERTY OBJECT_DEPENDS
    "${PENTARC_ICO};${PENTARC_MANIFEST}")
add_dependencies(pentarc windows_icon)

# The folder's layout: the program with its DLLs, the plugins in the folders Qt looks in
# beside the program.
install(TARGETS pentarc RUNTIME DESTINATION .)
set(plugins)
foreach(plugin platforms:QWindowsIntegrationPlugin styles:QWindowsVistaStylePlugin)
    string(REPLACE ":" ";" plugin "${plugin}")
    list(GET plugin 0 folder)
    list(GET plugin 1 target)
    get_target_property(location Qt6::${target} IMPORTED_LOCATION_RELEASE)
    install(FILES ${location} DESTINATION ${folder})
    get_filename_component(name ${location} NAME)
    list(APPEND plugins ${folder}/${name})
endforeach()
# Qt's own texts in each of the program's languages, Debian's translations of the same Qt, in
# translations/ beside the program. That is where Qt looks (QLibraryInfo::TranslationsPath) with
# no qt.conf: where no import library of its Qt6Core.dll lies in the prefix it was built for,
# relative to the DLL, Qt takes the program's folder for its prefix, as in a folder that
# windeployqt made.
set(qt_translations /usr/share/qt6/translations)
set(PENTARC_QT_TRANSLATIONS)
foreach(language IN LISTS PENTARC_LANGUAGES)
    set(qm ${qt_translations}/qtbase_${language}.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "${qm} is missing: install qt6-translations-l10n")
    endif()
    list(APPEND PENTARC_QT_TRANSLATIONS ${qm})
endforeach()
install(FILES ${PENTARC_QT_TRANSLATIONS} DESTINATION translations)
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(gcc_lib ${libgcc} DIRECTORY)
list(GET CMAKE_FIND_ROOT_PATH 0 mingw_root) # the toolchain's own root, where winpthread is
install(CODE "
    set(PENTARC_RUNTIME_BINARIES pentarc.exe ${plugins})
    set(PENTARC_RUNTIME_DIRECTORIES ${qt_bin} ${gcc_lib} ${mingw_root}/lib)
    set(PENTARC_OBJDUMP ${PENTARC_OBJDUMP})
    set(PENTARC_STRIP ${PENTARC_STRIP})
    set(PENTARC_SOURCE_DATE_EPOCH ${PENTARC_SOURCE_DATE_EPOCH})
    include(${CMAKE_CURRENT_SOURCE_DIR}/windows/runtime.cmake)")
include(windows/licenses.cmake)

set(CPACK_GENERATOR ZIP NSIS)
# The installer's script lines below hold quotes, which cpack is to read as written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME pentarc)
set(CPACK_PACKAGE_VENDOR "${PENTARC_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Watch five interlaced rings being drawn one step at a time")
set(CPACK_PACKAGE_FILE_NAME pentarc-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Pentarc)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Pentarc)
set(CPACK_PACKAGE_EXECUTABLES pentarc Pentarc)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# A 64-bit installer, as the program is: it needs no 32-bit support, which Windows may lack
# (as Debian's 64-bit Wine does).
# No file times in it either: NSIS would store those of the files CPack writes as it packs.
# Its own version information, which Explorer shows under its properties, and the build's time
# as its time stamp, and its uninstaller's.
set(version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
string(JOIN "\n  " CPACK_NSIS_DEFINES
    "Target amd64-unicode"
    "SetDateSave off"
    "!include FileFunc.nsh"
    "VIProductVersion ${version}.0"
    "VIFileVersion ${version}.0"
    "VIAddVersionKey ProductName \"${PROJECT_NAME}\""
    "VIAddVersionKey ProductVersion \"${PROJECT_VERSION}\""
    "VIAddVersionKey FileVersion \"${PROJECT_VERSION}\""
    "VIAddVersionKey FileDescription \"${PROJECT_NAME} ${PROJECT_VERSION} Setup\""
    "VIAddVersionKey CompanyName \"${PENTARC_VENDOR}\""
    "VIAddVersionKey LegalCopyright \"${PENTARC_COPYRIGHT}\""
    "VIAddVersionKey OriginalFilename \"${CPACK_PACKAGE_FILE_NAME}-setup.exe\""
    "!packhdr pentarc-header.tmp '\"${Python3_EXECUTABLE}\" \"${CMAKE_CURRENT_SOURCE_DIR}/windows/pe-time-stamp.py\" pentarc-header.tmp'")
# Drawn sharp at any DPI, as the program is.
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Pentarc)
set(CPACK_NSIS_PACKAGE_NAME Pentarc)
set(CPACK_NSIS_INSTALLED_ICON_NAME pentarc.exe)
set(CPACK_NSIS_MUI_ICON ${PENTARC_ICO})
set(CPACK_NSIS_MUI_UNIICON ${PENTARC_ICO})
set(CPACK_NSIS_URL_INFO_ABOUT "${PENTARC_ADDRESS}")
set(CPACK_NSIS_CONTACT "pentarc@example.org")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN pentarc.exe)
# The installed version is removed, by its own uninstaller, before this one is installed: one
# entry among the installed programs, and none of the older files left (install-modes.nsh).
# The entry as Windows documents it: the flags as numbers, the size in KiB, the folder, and the
# command that removes the program without a question, for package managers. The
# uninstaller removes the publisher's key too once no program of its is left in it.
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pentarc")
set(vendor_key "Software\\${PENTARC_VENDOR}")
string(JOIN "\n  " CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "WriteRegDWORD SHCTX \"${uninstall_key}\" NoModify 1"
    "WriteRegDWORD SHCTX \"${uninstall_key}\" NoRepair 1"
    "WriteRegStr SHCTX \"${uninstall_key}\" InstallLocation \"$INSTDIR\""
    "WriteRegStr SHCTX \"${uninstall_key}\" QuietUninstallString '\"$INSTDIR\\Uninstall.exe\" /S /$MultiUser.InstallMode'"
    "\${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2"
    "WriteRegDWORD SHCTX \"${uninstall_key}\" EstimatedSize $0")
string(JOIN "\n  " CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX \"${vendor_key}\\Pentarc\""
    "DeleteRegKey /ifempty SHCTX \"${vendor_key}\"")
include(windows/nsis.cmake)
configure_file(windows/cpack-project.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/cpack-project.cmake
    @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-project.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack-staged.cmake)
include(CPack)
