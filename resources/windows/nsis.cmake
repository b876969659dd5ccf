# The installer's pages in the user's language. NSIS picks, as the installer starts, the
# language of the user's among those the script loads, and English where it has none of them:
# CPack's own script, loading NSIS's translations of English and of the program's languages
# (rather than the 63 CPack loads), with its English messages replaced by those of
# installer-strings.nsh. CPack takes the script from CPACK_MODULE_PATH.

# NSIS's name of each of the program's languages.
set(nsis_languages de:German fr:French es:Spanish it:Italian pt_BR:PortugueseBR pl:Polish
    ru:Russian uk:Ukrainian ja:Japanese zh_CN:SimpChinese ar:Arabic he:Hebrew bg:Bulgarian
    ca:Catalan cs:Czech da:Danish fa:Farsi fi:Finnish gd:ScotsGaelic hr:Croatian hu:Hungarian
    ko:Korean lv:Latvian nl:Dutch nn:NorwegianNynorsk sk:Slovak tr:Turkish zh_TW:TradChinese)
set(strings_file ${CMAKE_CURRENT_SOURCE_DIR}/windows/installer-strings.nsh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${strings_file})
file(READ ${strings_file} strings)
set(load "  !insertmacro MUI_LANGUAGE \"English\" ;first language is the default language\n")
foreach(language IN LISTS PENTARC_LANGUAGES)
    if(NOT "${nsis_languages}" MATCHES "(^|;)${language}:([A-Za-z]+)")
        message(FATAL_ERROR "NSIS's name of the language ${language} is not known here")
    endif()
    set(name ${CMAKE_MATCH_2})
    string(TOUPPER ${name} upper)
    if(NOT strings MATCHES "\n!ifdef LANG_${upper}\n")
        message(FATAL_ERROR "${strings_file} has no messages in ${name}")
    endif()
    string(APPEND load "  !insertmacro MUI_LANGUAGE \"${name}\"\n")
endforeach()
string(APPEND load "  !include /CHARSET=UTF8 \"${strings_file}\"\n")

set(template_file ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${template_file} template)
# Replaces `old`, which must be in CPack's script, by `new`.
function(pentarc_nsis_replace old new)
    string(FIND "${template}" "${old}" at)
    if(old STREQUAL "" OR at EQUAL -1)
        message(FATAL_ERROR "${template_file} has no ${old}")
    endif()
    string(REPLACE "${old}" "${new}" template "${template}")
    set(template "${template}" PARENT_SCOPE)
endfunction()
set(language_line "  !insertmacro MUI_LANGUAGE [^\n]*\n")
string(REGEX MATCH "  !insertmacro MUI_LANGUAGE \"English\"[^\n]*\n(${language_line})*" languages
    "${template}")
pentarc_nsis_replace("${languages}" "${load}")
set(question "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall")
string(APPEND question " the old version before installing the new one?\"")
pentarc_nsis_replace("${question}" "\"$(PENTARC_ALREADY_INSTALLED)\"")
pentarc_nsis_replace("\"Uninstall failed.\"" "\"$(PENTARC_UNINSTALL_FAILED)\"")
pentarc_nsis_replace("DetailPrint \"Set install registry entry: '$1' to '$0'\""
    "DetailPrint \"$(PENTARC_REGISTRY_ENTRY)\"")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
