# Run by cpack on the staged files, before it packs them: folders made under a strict umask
# (077) get the permissions an installed tree has.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The package's own members (debian-binary and the two archives) take their modes from the
# umask cpack runs under, which nothing here can change: refuse any but the one that the deb
# target packs under.
execute_process(COMMAND sh -c umask OUTPUT_VARIABLE umask OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT umask MATCHES "^0*22$")
    message(FATAL_ERROR "cpack under umask ${umask} would give the package's members other "
        "modes, and the package would differ from one made elsewhere: make it with "
        "cmake --build BUILD-FOLDER --target deb, which packs under umask 022")
endif()
