# pentarc_check_web_address(ADDRESS): stops the configuration unless ADDRESS is an absolute
# http or https address with a host. The credit line opens it in the user's browser, so
# nothing else (file:, javascript:, a bare path) may be built in.
# As a script: cmake -DPENTARC_ADDRESS=... -P WebAddress.cmake
function(pentarc_check_web_address address)
    if(NOT address MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[A-Za-z0-9]([-A-Za-z0-9.]*[A-Za-z0-9])?(:[0-9]+)?([/?#][^ \t\r\n]*)?$")
        message(FATAL_ERROR
            "The credit line's address must be an absolute http:// or https:// address "
            "with a host name, not \"${address}\"")
    endif()
endfunction()

# The text an XML string stands for; "&amp;" last, so that "&amp;lt;" stays "&lt;".
function(pentarc_unescape_xml text out)
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# pentarc_form_credit(FORM ADDRESS_VAR COPYRIGHT_VAR): the credit line's address and copyright
# as the form FORM holds them, for the build to check and the packages to carry: its link
# (the address property) and the text that its line shows before the address (" · %1").
# As a script, checking a form's address: cmake -DPENTARC_FORM=... -P WebAddress.cmake
function(pentarc_form_credit form address_var copyright_var)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${form}")
    file(READ "${form}" text)
    set(space "[ \t\r\n]*")
    set(link "<property name=\"address\">${space}<url>${space}<string[^>]*>([^<]*)</string>")
    if(NOT text MATCHES "${link}")
        message(FATAL_ERROR "${form} gives the credit line no address")
    endif()
    pentarc_unescape_xml("${CMAKE_MATCH_1}" address)
    if(NOT text MATCHES "<string>([^<]*) · %1</string>")
        message(FATAL_ERROR "${form}: the credit line's text shows no address (\" · %1\")")
    endif()
    pentarc_unescape_xml("${CMAKE_MATCH_1}" copyright)
    set(${address_var} "${address}" PARENT_SCOPE)
    set(${copyright_var} "${copyright}" PARENT_SCOPE)
endfunction()

# pentarc_check_named_in(ADDRESS FILE...): stops unless each FILE names ADDRESS, as the files
# the packages carry as they are (the metainfo, the Debian copyright) must name the form's.
# As a script: cmake -DPENTARC_FORM=... "-DPENTARC_NAMED_IN=FILE;..." -P WebAddress.cmake
function(pentarc_check_named_in address)
    foreach(file IN LISTS ARGN)
        file(READ "${file}" text)
        string(FIND "${text}" "${address}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${file} does not name the credit line's address, ${address}")
        endif()
    endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(DEFINED PENTARC_FORM)
        pentarc_form_credit("${PENTARC_FORM}" PENTARC_ADDRESS copyright)
    endif()
    pentarc_check_web_address("${PENTARC_ADDRESS}")
    pentarc_check_named_in("${PENTARC_ADDRESS}" ${PENTARC_NAMED_IN})
endif()
