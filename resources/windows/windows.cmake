# The program for Windows: its icon and version information, the portable folder (a zip) and
# the installer (NSIS), each holding the program, the Qt and compiler run-time DLLs and the
# plugins it loads, and nothing else.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(PENTARC_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)
find_program(PENTARC_STRIP NAMES x86_64-w64-mingw32-strip strip REQUIRED)

# The icon from the renderings of the same drawing as the desktop's icon.
set(icon_sizes 16 24 32 48 64 128 256)
set(pngs)
foreach(size IN LISTS icon_sizes)
    list(APPEND pngs ${CMAKE_CURRENT_SOURCE_DIR}/icons/pentarc-${size}.png)
endforeach()
set(PENTARC_ICO ${CMAKE_CURRENT_BINARY_DIR}/pentarc.ico)
add_custom_command(OUTPUT ${PENTARC_ICO}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/icon/make-ico.py ${PENTARC_ICO}
            ${pngs}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/icon/make-ico.py ${pngs}
    COMMENT "Making the Windows icon")
add_custom_target(windows_icon DEPENDS ${PENTARC_ICO})

set(PENTARC_VENDOR "The Pentarc developers")
configure_file(windows/pentarc.rc.in ${CMAKE_CURRENT_BINARY_DIR}/pentarc.rc @ONLY)
target_sources(pentarc PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/pentarc.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/pentarc.rc APPEND PROPERTY OBJECT_DEPENDS
    ${PENTARC_ICO})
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
    include(${CMAKE_CURRENT_SOURCE_DIR}/windows/runtime.cmake)")

set(CPACK_GENERATOR ZIP NSIS)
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
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n  SetDateSave off")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Pentarc)
set(CPACK_NSIS_PACKAGE_NAME Pentarc)
set(CPACK_NSIS_INSTALLED_ICON_NAME pentarc.exe)
set(CPACK_NSIS_MUI_ICON ${PENTARC_ICO})
set(CPACK_NSIS_MUI_UNIICON ${PENTARC_ICO})
set(CPACK_NSIS_URL_INFO_ABOUT "${PENTARC_ADDRESS}")
set(CPACK_NSIS_CONTACT "pentarc@example.org")
configure_file(windows/cpack-project.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/cpack-project.cmake
    @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-project.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack-staged.cmake)
include(CPack)
