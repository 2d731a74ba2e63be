; The game's installer for Windows x86-64. Made by the build (target windows_packages):
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.00 -DSTAGE=<staged folder> -DLISTS=<file lists>
;            -DICON=<zorgaly.ico> -DOUTFILE=<setup.exe> zorgaly.nsi
; It asks whether to install for the player alone or for every user of the machine (the
; latter needs an administrator), puts the game in a folder of its own, makes the Start-menu
; entry "Зоргалы" and registers the uninstaller with the system's list of programs.
; Silent: setup.exe /S /CurrentUser or /S /AllUsers, with /D=<folder> last for a folder of
; the player's own (not quoted, even with spaces); the uninstaller takes /S too. Neither
; touches anything while the game runs from the folder: the player is asked to close it, and
; a silent run ends with exit status 2 instead.

Unicode true
; A 64-bit installer for a 64-bit game (and no 32-bit stub to start).
Target amd64-unicode

!define NAME "Зоргалы"
!define PUBLISHER "Tyldo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorgaly"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Zorgaly"
; The uninstaller finds out from the registry how the game was installed.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; Choosing a mode (at the start, and on the mode page) sets $INSTDIR to the mode's default
; folder; a folder given by /D= stays instead.
!define MULTIUSER_INSTALLMODE_FUNCTION KeepTheCommandLineFolder
!include MultiUser.nsh
!include MUI2.nsh

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zorgaly.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка игры ${NAME}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"

; /D= sets $INSTDIR before .onInit runs; empty when not given.
Var CommandLineFolder

Function .onInit
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function KeepTheCommandLineFolder
  StrCmp $CommandLineFolder "" +2
    StrCpy $INSTDIR $CommandLineFolder
FunctionEnd

; A game started from the folder keeps zorgaly.exe open as its program file, and Windows
; lets no one open a running program's file for writing: the file refusing to open so is the
; game running, whoever started it and whatever version it is, and it is just what would
; leave files unreplaced or unremoved. Looked for before anything is touched, so that a
; cancelled run (silently: exit status 2, from Abort) changes nothing.
!macro WAIT_FOR_THE_GAME_TO_CLOSE un
Function ${un}WaitForTheGameToClose
  check:
    IfFileExists "$INSTDIR\zorgaly.exe" 0 closed
    ClearErrors
    FileOpen $0 "$INSTDIR\zorgaly.exe" a
    IfErrors running
    FileClose $0
    Goto closed
  running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Игра «${NAME}» запущена из папки $INSTDIR. Закройте её, чтобы продолжить." /SD IDCANCEL IDRETRY check
    Abort "Игра «${NAME}» запущена: ничего не изменено."
  closed:
FunctionEnd
!macroend
!insertmacro WAIT_FOR_THE_GAME_TO_CLOSE ""
!insertmacro WAIT_FOR_THE_GAME_TO_CLOSE "un."

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Install"
  Call WaitForTheGameToClose
  !include "${LISTS}\install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zorgaly.exe" "" "$INSTDIR\zorgaly.exe" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorgaly.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Call un.WaitForTheGameToClose
  Delete "$SMPROGRAMS\${NAME}.lnk"
  !include "${LISTS}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
