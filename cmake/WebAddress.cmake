# pentarc_check_web_address(ADDRESS): stops the configuration unless ADDRESS is an absolute
# http or https address with a host. The credit line opens it in the user's browser, so
# nothing else (file:, javascript:, a bare path) may be built in.
# As a script: cmake -DPENTARC_ADDRESS=... -P WebAddress.cmake
function(pentarc_check_web_address address)
    if(NOT address MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[A-Za-z0-9]([-A-Za-z0-9.]*[A-Za-z0-9])?(:[0-9]+)?([/?#][^ \t\r\n]*)?$")
        message(FATAL_ERROR
            "PENTARC_ADDRESS must be an absolute http:// or https:// address with a host name, "
            "not \"${address}\"")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    pentarc_check_web_address("${PENTARC_ADDRESS}")
endif()
