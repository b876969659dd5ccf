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

# For all users or for the user alone, rather than always elevated: MultiUser.nsh's modes, at its
# execution level "Standard" (the user's own rights, asInvoker), install-modes.nsh choosing the
# mode and elevating for all users.
set(modes_file ${CMAKE_CURRENT_SOURCE_DIR}/windows/install-modes.nsh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${modes_file})
string(JOIN "\n  " modes
    "!define PENTARC_UNINSTALL_KEY \"${uninstall_key}\""
    "!define MULTIUSER_EXECUTIONLEVEL Standard"
    "!define MULTIUSER_USE_PROGRAMFILES64"
    "!define MULTIUSER_INSTALLMODE_INSTDIR \"@CPACK_PACKAGE_INSTALL_DIRECTORY@\""
    "!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY \"${uninstall_key}\""
    "!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME InstallLocation"
    "!include MultiUser.nsh"
    "!include \"${modes_file}\"\n")
# After the defines, which set the installer's architecture before anything is written.
pentarc_nsis_replace("  ;Require administrator access\n  RequestExecutionLevel admin\n" "")
pentarc_nsis_replace("@CPACK_NSIS_DEFINES@\n" "@CPACK_NSIS_DEFINES@\n  ${modes}")
# The elevated installer, started from the page that asks for whom, skips the pages before it,
# and has no way back to them from the folder's page, its first.
pentarc_nsis_replace("  !insertmacro MUI_PAGE_WELCOME\n"
    "  !define MUI_PAGE_CUSTOMFUNCTION_PRE PentarcSkipWhenElevated\n  !insertmacro MUI_PAGE_WELCOME\n")
pentarc_nsis_replace("  @CPACK_NSIS_LICENSE_PAGE@\n"
    "  !define MUI_PAGE_CUSTOMFUNCTION_PRE PentarcSkipWhenElevated\n  @CPACK_NSIS_LICENSE_PAGE@\n")
pentarc_nsis_replace("  !insertmacro MUI_PAGE_DIRECTORY\n"
    "  !define MUI_PAGE_CUSTOMFUNCTION_SHOW PentarcNoBackWhenElevated\n  !insertmacro MUI_PAGE_DIRECTORY\n")
pentarc_nsis_replace("  Page custom InstallOptionsPage\n"
    "  Page custom PentarcModePage PentarcModeLeave\n  Page custom InstallOptionsPage\n")
# The finish page starts the program through the shell, not elevated.
pentarc_nsis_replace("  !insertmacro MUI_PAGE_FINISH\n"
    "  !define MUI_FINISHPAGE_RUN_FUNCTION PentarcStartAsUser\n  !insertmacro MUI_PAGE_FINISH\n")
# The whole of a function of CPack's script.
function(pentarc_nsis_function name out)
    string(FIND "${template}" "Function ${name}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${template_file} has no function ${name}")
    endif()
    string(SUBSTRING "${template}" ${at} -1 function)
    string(FIND "${function}" "FunctionEnd" end)
    math(EXPR end "${end} + 11")
    string(SUBSTRING "${function}" 0 ${end} function)
    set(${out} "${function}" PARENT_SCOPE)
endfunction()
# CPack's start, which asks whether to uninstall an installed version and installs it over it
# when told not to, and takes an administrator's account for all users, is replaced by the
# start of install-modes.nsh. What it reads of the components and of the path page is kept.
pentarc_nsis_function(.onInit on_init)
string(FIND "${on_init}" "  StrCmp \"@CPACK_NSIS_MODIFY_PATH@\"" path_page)
string(SUBSTRING "${on_init}" ${path_page} -1 path_page)
pentarc_nsis_replace("${on_init}"
    "Function .onInit\n  Call PentarcInit\n  !insertmacro SectionList \"InitSection\"\n${path_page}")
foreach(unused SV_ALLUSERS IS_DEFAULT_INSTALLDIR) # what only CPack's start used
    pentarc_nsis_replace("  Var ${unused}\n" "")
endforeach()
pentarc_nsis_function(un.onInit un_on_init)
pentarc_nsis_replace("${un_on_init}" "Function un.onInit\n  Call un.PentarcInit\nFunctionEnd")
pentarc_nsis_replace("DetailPrint \"Set install registry entry: '$1' to '$0'\""
    "DetailPrint \"$(PENTARC_REGISTRY_ENTRY)\"")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
