; What the installer adds to CPack's script (nsis.cmake puts it in): it refuses a Windows older
; than the program's Qt supports; it installs for all users or for the user alone, into the
; user's own programs folder, chosen on a page or by /AllUsers and /CurrentUser (with
; MultiUser.nsh's modes); it removes the installed version before it installs, and asks before
; it replaces a newer one; and it starts the program as the user who is signed in.
; The installer and the uninstaller start with the rights of the user who runs them, so that
; nothing asks to elevate for the user alone. For all users each starts itself again, elevated
; (Windows asks an administrator's consent), with what was chosen on its command line: /AllUsers,
; /Elevated (it is the elevated one: it does not start itself again, and the installer skips the
; pages already seen), /Replace (the installed version may be replaced without asking again),
; /S, and the folder (/D= or _?=). The first waits for it and ends with its exit code.
; Defined by nsis.cmake: PENTARC_UNINSTALL_KEY, the installed program's entry; VERSION, this one's.

!include nsDialogs.nsh
!include WordFunc.nsh

Var PentarcGivenFolder
Var PentarcAllUsersButton
Var PentarcCurrentUserButton
Var PentarcElevated      ; 1 in the one started elevated
Var PentarcReplaceAgreed ; 1 once the user has agreed to replace the installed version

; Qt 6.4 supports Windows 10 1809 (build 17763) and later; its DLLs import functions that older
; systems lack, so the program would not even start there.
Function PentarcRefuseOldWindows
  ${IfNot} ${AtLeastBuild} 17763
    MessageBox MB_OK|MB_ICONSTOP "$(PENTARC_NEEDS_WINDOWS_10)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

; Under UAC an administrator's installer runs without the administrator's rights until it is
; elevated; MultiUser.Privileges holds the rights that elevation gives (the account's), and, in
; the elevated one, the rights it has.
!macro PentarcReadRights un
  Function ${un}PentarcReadRights
    ${${un}GetParameters} $R0
    ClearErrors
    ${${un}GetOptions} $R0 "/Elevated" $0
    ${If} ${Errors}
      UserInfo::GetOriginalAccountType
    ${Else}
      StrCpy $PentarcElevated 1
      UserInfo::GetAccountType
    ${EndIf}
    Pop $MultiUser.Privileges
  FunctionEnd
!macroend
!insertmacro PentarcReadRights ""
!insertmacro PentarcReadRights un.

; Whether the command line names the mode $0 (AllUsers, CurrentUser); the errors flag if not.
!macro PentarcModeGiven un
  Function ${un}PentarcModeGiven
    ${${un}GetParameters} $R0
    ClearErrors
    ${${un}GetOptions} $R0 "/$0" $R1
  FunctionEnd
!macroend
!insertmacro PentarcModeGiven ""
!insertmacro PentarcModeGiven un.

; Starts this program again, elevated, with the parameters on the stack, waits for it, and ends
; with its exit code. Returns only if it did not start, with Windows' error on the stack (1223:
; the administrator's consent was refused).
!macro PentarcRunElevated un
  Function ${un}PentarcRunElevated
    Pop $0
    ; SHELLEXECUTEINFOW as 64-bit Windows lays it out (the System plug-in aligns nothing):
    ; SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI (the caller says what went
    ; wrong), the verb that elevates, SW_SHOWNORMAL.
    System::Call '*(&l4, i 0x540, p $HWNDPARENT, w "runas", w "$EXEPATH", w r0, p 0, i 1, &i4, \
      p, p, p, p, i, &i4, p, p) p .r1'
    System::Call 'shell32::ShellExecuteExW(p r1) i .r2 ?e'
    Pop $3
    ${If} $2 == 0
      System::Free $1
      Push $3
      Return
    ${EndIf}
    System::Call '*$1(i, i, p, p, p, p, p, i, &i4, p, p, p, p, i, &i4, p, p .r2)'
    System::Free $1
    HideWindow
    System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r2, *i .r0)'
    System::Call 'kernel32::CloseHandle(p r2)'
    SetErrorLevel $0
    Quit
  FunctionEnd
!macroend
!insertmacro PentarcRunElevated ""
!insertmacro PentarcRunElevated un.

; The elevated one installs for all users only with an administrator's rights (Windows without
; UAC runs it as its starter).
!macro PentarcRefuseWithoutRights un
  Function ${un}PentarcRefuseWithoutRights
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      MessageBox MB_OK|MB_ICONSTOP "$(PENTARC_ALL_USERS_NOT_POSSIBLE)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro PentarcRefuseWithoutRights ""
!insertmacro PentarcRefuseWithoutRights un.

; For all users: the one not elevated only reads what is installed there, and leaves the rest to
; the elevated one.
Function PentarcForAllUsers
  ${If} $PentarcElevated == 1
    Call PentarcRefuseWithoutRights
    Call MultiUser.InstallMode.AllUsers
  ${Else}
    StrCpy $MultiUser.InstallMode AllUsers
    SetShellVarContext all
  ${EndIf}
FunctionEnd

; An administrator's default is all users, unless only the user has the program installed;
; anyone else's is the user alone. The command line chooses over both.
Function PentarcChooseMode
  Call MultiUser.InstallMode.CurrentUser
  ${If} $MultiUser.Privileges == "Admin"
  ${OrIf} $MultiUser.Privileges == "Power"
    ReadRegStr $0 HKLM "${PENTARC_UNINSTALL_KEY}" "UninstallString"
    ReadRegStr $1 HKCU "${PENTARC_UNINSTALL_KEY}" "UninstallString"
    ${If} $0 != ""
    ${OrIf} $1 == ""
      Call PentarcForAllUsers
    ${EndIf}
  ${EndIf}
  StrCpy $0 CurrentUser
  Call PentarcModeGiven
  ${IfNot} ${Errors}
    Call MultiUser.InstallMode.CurrentUser
  ${EndIf}
  StrCpy $0 AllUsers
  Call PentarcModeGiven
  ${IfNot} ${Errors}
    Call PentarcForAllUsers
  ${EndIf}
FunctionEnd

; The modes set the folder of their own: a folder given with /D is kept.
Function PentarcKeepGivenFolder
  StrCmp $PentarcGivenFolder "$PROGRAMFILES64\${MULTIUSER_INSTALLMODE_INSTDIR}" +2
    StrCpy $INSTDIR $PentarcGivenFolder
FunctionEnd

; Starts the installer again, elevated, to install for all users what was chosen here. Returns
; only if it did not start, with Windows' error in $0, once the user has been told.
Function PentarcInstallElevated
  StrCpy $0 "/AllUsers /Elevated"
  ${If} ${Silent}
    StrCpy $0 "/S $0"
  ${EndIf}
  StrCmp $PentarcReplaceAgreed 1 0 +2
    StrCpy $0 "$0 /Replace"
  ; Last and unquoted, as NSIS reads it.
  StrCmp $PentarcGivenFolder "$PROGRAMFILES64\${MULTIUSER_INSTALLMODE_INSTDIR}" +2
    StrCpy $0 "$0 /D=$PentarcGivenFolder"
  Push $0
  Call PentarcRunElevated
  Pop $0
  MessageBox MB_OK|MB_ICONEXCLAMATION "$(PENTARC_ELEVATION_REFUSED)" /SD IDOK
FunctionEnd

; Nothing changed: 1 where the administrator's consent was refused (Windows' error in $0).
!macro PentarcQuitNotElevated un
  Function ${un}PentarcQuitNotElevated
    SetErrorLevel 2
    StrCmp $0 1223 0 +2
      SetErrorLevel 1
    Quit
  FunctionEnd
!macroend
!insertmacro PentarcQuitNotElevated ""
!insertmacro PentarcQuitNotElevated un.

Function PentarcInit
  Call PentarcRefuseOldWindows
  StrCpy $PentarcGivenFolder $INSTDIR
  Call PentarcReadRights
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/Replace" $0
  ${IfNot} ${Errors}
    StrCpy $PentarcReplaceAgreed 1
  ${EndIf}
  Call PentarcChooseMode
  ${If} $MultiUser.InstallMode == "AllUsers"
  ${AndIf} $PentarcElevated != 1
  ${AndIf} ${Silent}
    Call PentarcInstallElevated
    Call PentarcQuitNotElevated
  ${EndIf}
  Call PentarcKeepGivenFolder
  Call PentarcReplaceInstalled
FunctionEnd

; The uninstaller removes the program for whom its command line says (as the entry's
; QuietUninstallString and the installer have it), else for whom its folder was installed:
; for all users it starts itself again, elevated.
Function un.PentarcInit
  Call un.PentarcReadRights
  StrCpy $0 AllUsers
  Call un.PentarcModeGiven
  ${If} ${Errors}
    StrCpy $0 CurrentUser
    Call un.PentarcModeGiven
    ${IfNot} ${Errors}
      Goto current
    ${EndIf}
    ReadRegStr $0 HKCU "${PENTARC_UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 $INSTDIR current
  ${EndIf}
  ${If} $PentarcElevated != 1
    StrCpy $0 "/AllUsers /Elevated _?=$INSTDIR"
    ${If} ${Silent}
      StrCpy $0 "/S $0"
    ${EndIf}
    Push $0
    Call un.PentarcRunElevated
    Pop $0
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(PENTARC_UNINSTALL_ELEVATION_REFUSED)" /SD IDOK
    Call un.PentarcQuitNotElevated
  ${EndIf}
  Call un.PentarcRefuseWithoutRights
  Call un.MultiUser.InstallMode.AllUsers
  Return
current:
  Call un.MultiUser.InstallMode.CurrentUser
FunctionEnd

; The version installed in the chosen mode is removed, by its own uninstaller, before this one
; is installed: its files never outlive it, whatever folder they are in. The user is asked
; first (once: the elevated installer is told the answer); a newer version is kept unless the
; user says otherwise, and under /S it is kept. For all users the one not elevated only asks.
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
  StrCmp $PentarcReplaceAgreed 1 replace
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
  StrCpy $PentarcReplaceAgreed 1
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCmp $PentarcElevated 1 0 done
    StrCpy $2 "/AllUsers /Elevated"
  ${Else}
    StrCpy $2 "/CurrentUser"
  ${EndIf}
  ; Run in place (_?=), the uninstaller cannot remove itself: that is done here.
  ClearErrors
  ExecWait '"$0" /S $2 _?=$3' $2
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

; For whom: shown to those who may install for all users, and to anyone who asked to; everyone
; else installs for themselves. The elevated one has been through it already, and through the
; pages before it.
Function PentarcSkipWhenElevated
  StrCmp $PentarcElevated 1 0 +2
    Abort
FunctionEnd

; Back from there would go past the first page, which ends the wizard.
Function PentarcNoBackWhenElevated
  StrCmp $PentarcElevated 1 0 +3
    GetDlgItem $0 $HWNDPARENT 3
    EnableWindow $0 0
FunctionEnd

Function PentarcModePage
  Call PentarcSkipWhenElevated
  ${If} $MultiUser.Privileges != "Admin"
  ${AndIf} $MultiUser.Privileges != "Power"
  ${AndIf} $MultiUser.InstallMode != "AllUsers"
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

; For all users the installer goes on elevated, or, where the consent is refused, stays here;
; what the user agreed to at the start for one mode does not hold for the other.
Function PentarcModeLeave
  StrCpy $1 CurrentUser
  ${NSD_GetState} $PentarcAllUsersButton $0
  StrCmp $0 ${BST_CHECKED} 0 +2
    StrCpy $1 AllUsers
  StrCmp $1 $MultiUser.InstallMode +2
    StrCpy $PentarcReplaceAgreed ""
  ${If} $1 == "AllUsers"
    Call PentarcForAllUsers
    Call PentarcInstallElevated
    Abort
  ${EndIf}
  Call MultiUser.InstallMode.CurrentUser
  Call PentarcKeepGivenFolder
  Call PentarcReplaceInstalled
FunctionEnd

; The installer may run elevated, and what it starts would be too, and so the browser the
; credit line opens. The shell runs as the user who is signed in: it starts the program.
Function PentarcStartAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\pentarc.exe"'
FunctionEnd
