# Writes buildsettings.h, what the build decides, for the program and the tests: include it
# through the target pentarc_buildsettings. Included after every target is defined, so that
# the tests' own programs are known.

list(JOIN PENTARC_WINDOW_ICON_SIZES ", " PENTARC_WINDOW_ICON_SIZES_LIST)
list(JOIN PENTARC_LANGUAGES "," PENTARC_LANGUAGES_LIST)
if(TARGET slowsource)
    set(PENTARC_SLOW_SOURCE "$<TARGET_FILE:slowsource>")
endif()
if(TARGET tst_wine)
    set(stem ${PENTARC_WINDOWS_PACKAGES}/pentarc-${PROJECT_VERSION}-win64)
    set(PENTARC_WINDOWS_ZIP ${stem}.zip)
    set(PENTARC_WINDOWS_SETUP ${stem}-setup.exe)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/buildsettings.h.in
    ${PROJECT_BINARY_DIR}/buildsettings/buildsettings.h.in @ONLY)
# Then the programs' places, which are known only as the build is generated.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/buildsettings/$<CONFIG>/buildsettings.h
    INPUT ${PROJECT_BINARY_DIR}/buildsettings/buildsettings.h.in)
