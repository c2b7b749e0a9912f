; SPDX-License-Identifier: MPL-2.0
; Who the installer installs for: the user who runs it, or all users.
; Per user by default: no elevation, the program under the user's own programs folder
; (%LOCALAPPDATA%\Programs), registered under HKCU, the shortcut in the user's Start menu. For all
; users (the choice page, or /AllUsers on the command line): under Program Files, registered under
; HKLM, the shortcut in the common Start menu, and that needs elevation, which the installer then
; asks for by starting itself again through the "runas" verb. It never asks up front
; (RequestExecutionLevel admin or highest), so a user without admin rights can install for
; themselves, and an administrator is not asked for what needs no rights.
;
; NSIS's MultiUser.nsh offers the choice only to a process that is already elevated, and to have
; one, every start of the installer would have to ask for elevation.
;
; SetShellVarContext picks the Start menu, and SHCTX, the registry root that follows it, picks
; the hive of the uninstall entry. The uninstaller tells the kind from where it sits.

!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

!define ALL_USERS_SWITCH "/AllUsers"
; Added by the installer when it starts itself elevated, after the choice is made: the elevated
; copy skips the pages already shown, and never starts a third copy.
!define ELEVATED_SWITCH "/ElevatedForAllUsers"
!define ERROR_CANCELLED 1223

Var AllUsers ; 1 when installing for all users
Var FolderFromCommandLine
Var AllUsersButton
Var CurrentUserButton

; The functions below return in $0 and use $1 and $2 as they please.
!macro INSTALL_MODE_FUNCTIONS PREFIX
  ; $0 = 1 when the process runs elevated (UAC) or as a full administrator (no UAC), else 0.
  Function ${PREFIX}IsElevated
    !ifdef ONLY_THE_COPY_STARTED_ELEVATED_IS_ELEVATED
      ; A build for the checks under Wine, where every program runs elevated: so that they
      ; follow the path of an installer started without elevation.
      Push ${ELEVATED_SWITCH}
      Call ${PREFIX}HasSwitch
      Return
    !endif
    StrCpy $0 0
    System::Call 'kernel32::GetCurrentProcess() p.r1'
    System::Call 'advapi32::OpenProcessToken(p r1, i 0x8, *p .r1) i.r2' ; TOKEN_QUERY
    ${If} $2 <> 0
      System::Call 'advapi32::GetTokenInformation(p r1, i 20, *i .r0, i 4, *i .r2) i.r2' ; TokenElevation
      ${If} $2 = 0
        StrCpy $0 0
      ${EndIf}
      System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
  FunctionEnd

  ; $0 = 1 when the command line holds the switch on the stack, else 0.
  Function ${PREFIX}HasSwitch
    Pop $2
    ${${PREFIX}GetParameters} $1
    ClearErrors
    ${${PREFIX}GetOptions} $1 $2 $1
    StrCpy $0 1
    ${If} ${Errors}
      StrCpy $0 0
    ${EndIf}
  FunctionEnd

  ; Starts this same program again, elevated, with the parameters on the stack, and waits for
  ; it. $0 = its exit code, or ERROR_CANCELLED when the user refused the elevation.
  Function ${PREFIX}RunElevated
    Pop $0
    ; SHELLEXECUTEINFOW, 112 bytes on 64-bit Windows: fMask SEE_MASK_NOCLOSEPROCESS, the verb,
    ; the file, the parameters, SW_SHOWNORMAL; hProcess comes back in the last field.
    System::Call '*(i 112, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", w r0, p 0, i 1, i 0, \
                     p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p.r1'
    System::Call 'shell32::ShellExecuteExW(p r1) i.r2 ?e'
    Pop $0 ; the last error
    ${If} $2 <> 0
      System::Call '*$1(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p.r2)'
      System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
      System::Call 'kernel32::GetExitCodeProcess(p r2, *i .r0)'
      System::Call 'kernel32::CloseHandle(p r2)'
    ${ElseIf} $0 = 0
      StrCpy $0 ${ERROR_CANCELLED}
    ${EndIf}
    System::Free $1
  FunctionEnd

  ; $0 = 1 when this process may install or uninstall for all users. Otherwise it starts an
  ; elevated copy with the same command line and waits for it, the exit code becomes that
  ; copy's, and $0 = 0: the caller quits, unless the user refused the elevation (exit code
  ; ERROR_CANCELLED) and may choose again.
  Function ${PREFIX}ElevateForAllUsers
    Call ${PREFIX}IsElevated
    ${If} $0 = 1
      Return
    ${EndIf}
    Push ${ELEVATED_SWITCH}
    Call ${PREFIX}HasSwitch
    ${If} $0 = 1
      ; The copy started to be elevated is not: stop rather than start another.
      SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
      StrCpy $0 0
      Return
    ${EndIf}
    ${${PREFIX}GetParameters} $1
    StrCpy $1 "$1 ${ALL_USERS_SWITCH} ${ELEVATED_SWITCH}"
    ; NSIS cuts /D= and _?= off the command line that the parameters come from; they go back
    ; here, last and unquoted, as NSIS wants them.
    !ifdef __UNINSTALL__
      ; The uninstaller runs from a copy of itself; _?= keeps the elevated copy working on the
      ; install instead of copying itself once more.
      StrCpy $1 "$1 _?=$INSTDIR"
    !else
      ${If} $FolderFromCommandLine != ""
        StrCpy $1 "$1 /D=$FolderFromCommandLine"
      ${EndIf}
    !endif
    HideWindow
    Push $1
    Call ${PREFIX}RunElevated
    SetErrorLevel $0
    ${If} $0 = ${ERROR_CANCELLED}
      MessageBox MB_OK|MB_ICONEXCLAMATION \
        "A minden felhasználónak szóló telepítéshez és eltávolításhoz rendszergazdai engedély kell." \
        /SD IDOK
    ${EndIf}
    StrCpy $0 0
  FunctionEnd
!macroend
!insertmacro INSTALL_MODE_FUNCTIONS ""
!insertmacro INSTALL_MODE_FUNCTIONS "un."

; Sets the kind of install: the Start menu, the registry root and the folder. The folder is the
; one given on the command line (/D=), or where an install of the same kind is, so that an
; upgrade replaces it and keeps one entry, or the kind's default.
!macro USE_INSTALL_KIND KIND
  !if "${KIND}" == "AllUsers"
    StrCpy $AllUsers 1
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
  !else
    StrCpy $AllUsers 0
    SetShellVarContext current
    GetKnownFolderPath $INSTDIR {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; FOLDERID_UserProgramFiles
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs" ; its default, where the folder is not known
    ${EndIf}
    StrCpy $INSTDIR "$INSTDIR\${PRODUCT}"
  !endif
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $FolderFromCommandLine != ""
    StrCpy $INSTDIR $FolderFromCommandLine
  ${ElseIf} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
!macroend

Function UseAllUsers
  !insertmacro USE_INSTALL_KIND AllUsers
FunctionEnd

Function UseCurrentUser
  !insertmacro USE_INSTALL_KIND CurrentUser
FunctionEnd

Function .onInit
  SetRegView 64
  StrCpy $FolderFromCommandLine $INSTDIR ; /D= sets it before this; nothing else does
  Push ${ALL_USERS_SWITCH}
  Call HasSwitch
  ${If} $0 = 1
    Call UseAllUsers
    Call ElevateForAllUsers
    ${If} $0 = 0
      Quit
    ${EndIf}
  ${Else}
    Call UseCurrentUser
  ${EndIf}
FunctionEnd

; Pages that the elevated copy has shown already, as the copy that started it.
Function SkipWhenElevatedForAllUsers
  Push ${ELEVATED_SWITCH}
  Call HasSwitch
  ${If} $0 = 1
    Abort
  ${EndIf}
FunctionEnd

; The choice page, unless the command line made the choice. Per user is preselected, or all
; users where only an install for all users is there to upgrade.
Function InstallKindPage
  Push ${ALL_USERS_SWITCH}
  Call HasSwitch
  ${If} $0 = 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Telepítés módja" "Kinek telepíti a Ferdolint?"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 30u "A Ferdolin telepíthető csak az Ön számára, ehhez nem kell \
    rendszergazdai jog, vagy a számítógép minden felhasználójának, ehhez rendszergazdai \
    engedély kell."
  Pop $0
  ${NSD_CreateFirstRadioButton} 10u 40u -10u 12u "Csak nekem (rendszergazdai jog nélkül)"
  Pop $CurrentUserButton
  ${NSD_CreateRadioButton} 10u 58u -10u 12u "A számítógép minden felhasználójának"
  Pop $AllUsersButton
  ${NSD_OnClick} $CurrentUserButton InstallKindClicked
  ${NSD_OnClick} $AllUsersButton InstallKindClicked

  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
  ${AndIf} $1 != ""
    StrCpy $0 $AllUsersButton
  ${Else}
    StrCpy $0 $CurrentUserButton
  ${EndIf}
  ${NSD_Check} $0
  ${NSD_SetFocus} $0 ; the arrow keys move the choice, Enter goes on
  Call ShowShieldForAllUsers
  nsDialogs::Show
FunctionEnd

Function InstallKindClicked
  Pop $0 ; the button
  Call ShowShieldForAllUsers
FunctionEnd

; The Next button carries the shield when it will ask for elevation.
Function ShowShieldForAllUsers
  Call IsElevated
  ${NSD_GetState} $AllUsersButton $1
  GetDlgItem $2 $HWNDPARENT 1
  ${If} $1 = ${BST_CHECKED}
  ${AndIf} $0 = 0
    SendMessage $2 ${BCM_SETSHIELD} 0 1
  ${Else}
    SendMessage $2 ${BCM_SETSHIELD} 0 0
  ${EndIf}
FunctionEnd

Function InstallKindPageLeave
  ${NSD_GetState} $AllUsersButton $0
  ${If} $0 <> ${BST_CHECKED}
    Call UseCurrentUser
    Return
  ${EndIf}
  Call UseAllUsers
  Call ElevateForAllUsers
  ${If} $0 = 1
    Return
  ${EndIf}
  GetErrorLevel $0
  ${If} $0 = ${ERROR_CANCELLED}
    SetErrorLevel 0 ; not the exit code of an install per user that may follow
    Call UseCurrentUser
    ShowWindow $HWNDPARENT ${SW_SHOW}
    Abort ; stay on the page
  ${EndIf}
  Quit ; the elevated copy did the install
FunctionEnd

; The finish page starts the program only for a per-user install: an install for all users runs
; as the administrator who allowed it, and so would the program.
Function OfferToStartOnlyPerUser
  ${If} $AllUsers = 1
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

; The uninstaller tells the kind from where it sits: the folder registered under HKLM is an
; install for all users.
Function un.onInit
  SetRegView 64
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $AllUsers 1
    SetShellVarContext all
    Call un.ElevateForAllUsers
    ${If} $0 = 0
      Quit
    ${EndIf}
  ${Else}
    StrCpy $AllUsers 0
    SetShellVarContext current
  ${EndIf}
FunctionEnd
