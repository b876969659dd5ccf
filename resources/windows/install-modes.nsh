; What the installer adds to CPack's script (nsis.cmake puts it in): it refuses a Windows older
; than the program's Qt supports; it installs for all users, elevated, or for the user alone,
; into the user's own programs folder, chosen on a page or by /AllUsers and /CurrentUser
; (MultiUser.nsh); it removes the installed version before it installs, and asks before it
; replaces a newer one; and it starts the program as the user who is signed in.
; Defined by nsis.cmake: PENTARC_UNINSTALL_KEY, the installed program's entry; VERSION, this one's.

!include nsDialogs.nsh
!include WordFunc.nsh

Var PentarcGivenFolder
Var PentarcAllUsersButton
Var PentarcCurrentUserButton

; Qt 6.4 supports Windows 10 1809 (build 17763) and later; its DLLs import functions that older
; systems lack, so the program would not even start there.
Function PentarcRefuseOldWindows
  ${IfNot} ${AtLeastBuild} 17763
    MessageBox MB_OK|MB_ICONSTOP "$(PENTARC_NEEDS_WINDOWS_10)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

; MultiUser.nsh sets the folder of the mode it picks: a folder given with /D is kept.
Function PentarcInit
  Call PentarcRefuseOldWindows
  StrCpy $PentarcGivenFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $PentarcGivenFolder "$PROGRAMFILES64\${MULTIUSER_INSTALLMODE_INSTDIR}" +2
    StrCpy $INSTDIR $PentarcGivenFolder
  Call PentarcReplaceInstalled
FunctionEnd

; The uninstaller of a program installed for the user alone finds its entry under HKCU.
Function un.PentarcInit
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $0 HKCU "${PENTARC_UNINSTALL_KEY}" "InstallLocation"
  StrCmp $0 $INSTDIR 0 +2
    Call un.MultiUser.InstallMode.CurrentUser
FunctionEnd

; The version installed in the chosen mode is removed, by its own uninstaller, before this one
; is installed: its files never outlive it, whatever folder they are in. The user is asked
; first; a newer version is kept unless the user says otherwise, and under /S it is kept.
Function PentarcReplaceInstalled
  ReadRegStr $0 SHCTX "${PENTARC_UNINSTALL_KEY}" "UninstallString"
  StrCmp $0 "" done
  ReadRegStr $1 SHCTX "${PENTARC_UNINSTALL_KEY}" "DisplayVersion"
  ReadRegStr $3 SHCTX "${PENTARC_UNINSTALL_KEY}" "InstallLocation"
  ; Quoted, as CPack writes it, or not, as older versions of CPack did.
  StrCpy $2 $0 1
  StrCmp $2 '"' 0 +2
    StrCpy $0 $0 "" 1
  StrCpy $2 $0 1 -1
  StrCmp $2 '"' 0 +2
    StrCpy $0 $0 -1
  ${If} $3 == ""
    ${GetParent} $0 $3
  ${EndIf}
  ${VersionCompare} $1 "${VERSION}" $2
  ${If} $2 == 1
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(PENTARC_NEWER_INSTALLED)" \
      /SD IDNO IDYES replace
    SetErrorLevel 2
    Quit
  ${EndIf}
  MessageBox MB_YESNO|MB_ICONQUESTION "$(PENTARC_ALREADY_INSTALLED)" /SD IDYES IDYES replace
  SetErrorLevel 1
  Quit
replace:
  ; Run in place (_?=), the uninstaller cannot remove itself: that is done here.
  ClearErrors
  ExecWait '"$0" /S /$MultiUser.InstallMode _?=$3' $2
  IfErrors failed
  StrCmp $2 0 0 failed
  Delete $0
  RMDir $3
  Return
failed:
  MessageBox MB_OK|MB_ICONSTOP "$(PENTARC_UNINSTALL_FAILED)" /SD IDOK
  SetErrorLevel 2
  Quit
done:
FunctionEnd

; For whom: shown to those who may install for all users; everyone else installs for
; themselves.
Function PentarcModePage
  ${If} $MultiUser.Privileges != "Admin"
  ${AndIf} $MultiUser.Privileges != "Power"
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(PENTARC_MODE_TITLE)" "$(PENTARC_MODE_SUBTITLE)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 36u "$(PENTARC_MODE_TEXT)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 44u -10u 12u "$(PENTARC_MODE_ALL_USERS)"
  Pop $PentarcAllUsersButton
  ${NSD_CreateRadioButton} 10u 62u -10u 12u "$(PENTARC_MODE_CURRENT_USER)"
  Pop $PentarcCurrentUserButton
  ${If} $MultiUser.InstallMode == "AllUsers"
    ${NSD_Check} $PentarcAllUsersButton
  ${Else}
    ${NSD_Check} $PentarcCurrentUserButton
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function PentarcModeLeave
  ${NSD_GetState} $PentarcAllUsersButton $0
  ${If} $0 == ${BST_CHECKED}
    Call MultiUser.InstallMode.AllUsers
  ${Else}
    Call MultiUser.InstallMode.CurrentUser
  ${EndIf}
  Call PentarcReplaceInstalled
FunctionEnd

; The installer may run elevated, and what it starts would be too, and so the browser the
; credit line opens. The shell runs as the user who is signed in: it starts the program.
Function PentarcStartAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\pentarc.exe"'
FunctionEnd
