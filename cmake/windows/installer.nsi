; The per-user installer of the Windows build (scripts/package-windows.sh runs makensis on it):
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.0.0 -DSOURCE=<folder with kapu.exe> -DFILES=<file list .nsh>
;            -DICON=<kapu.ico> -DSIZE_KB=<installed size> -DOUTFILE=<KAPU-2.0.0-setup.exe> installer.nsi
; No administrator: the program goes to the user's own programs folder, the entries to the user's Start
; menu, the uninstall entry to the user's part of the registry. The uninstaller takes away exactly what the
; installer put there; the pictures the program kept (the slots, Pictures\KAPU) are the user's and stay.
; A 64-bit installer for a 64-bit program: it also runs where no 32-bit Windows layer is (Wine without wine32).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KAPU"
!define PROGRAM "kapu.exe"
!define UNINSTALLER "uninstall.exe"

Name "$(ProgramName)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\KAPU"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText " "

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "KAPU"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "KAPU ${VERSION} Setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 KAPU developers, MIT License"

!include "MUI2.nsh"
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunProgram
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!include "installer-strings.nsh"

; The entries start the program in the user's profile folder, where its picture slots (KAPU1.BMP ..) are:
; a shortcut's working folder is the output folder at the time it is made.
!macro KAPU_SHORTCUTS
  SetOutPath "$PROFILE"
  CreateShortcut "$SMPROGRAMS\$(ProgramName).lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
    SW_SHOWNORMAL "" "$(ProgramComment)"
  CreateShortcut "$SMPROGRAMS\$(LockEntry).lnk" "$INSTDIR\${PROGRAM}" "--lock" "$INSTDIR\${PROGRAM}" 0 \
    SW_SHOWNORMAL "" "$(LockComment)"
  SetOutPath "$INSTDIR"
!macroend

Function .onInit
  SetShellVarContext current
FunctionEnd

Function RunProgram
  SetOutPath "$PROFILE"
  Exec '"$INSTDIR\${PROGRAM}"'
  SetOutPath "$INSTDIR"
FunctionEnd

Section "KAPU" SecProgram
  SectionIn RO
  ; An earlier version's files and entries go first, by its own uninstaller (which waits with _?=).
  IfFileExists "$INSTDIR\${UNINSTALLER}" 0 +3
    ExecWait '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
    Delete "$INSTDIR\${UNINSTALLER}"
  SetOutPath "$INSTDIR"
  !insertmacro KAPU_INSTALL_FILES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  !insertmacro KAPU_SHORTCUTS

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "$(ProgramName)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  ; The uninstaller speaks the installer's language and so finds the entries by their names.
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "Language" $LANGUAGE
SectionEnd

Function un.onInit
  SetShellVarContext current
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "Language"
  StrCmp $0 "" +2
    StrCpy $LANGUAGE $0
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\$(ProgramName).lnk"
  Delete "$SMPROGRAMS\$(LockEntry).lnk"
  !insertmacro KAPU_REMOVE_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only if nothing else is left in it: a folder the user chose may hold more than the program.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
