; The setup program: installs the window program, its language libraries, the
; console tool (when the build has one) and the README into
; Program Files\TKR20 Konfigurator, with a Start-menu entry, an uninstaller and
; an entry under "Apps and features". German or English after the system's
; language. Never installs an iowkit.dll: the vendor's belongs to the user.
;
; makensis -DVERSION=1.0.0 -DVERSION_QUAD=1.0.0.0 -DSTAGE=<folder with the
;   files to install> -DICON=<app.ico> -DOUTFILE=<setup.exe> [-DCLI_EXE=<name>]
;   installer.nsi

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh

!define PRODUCT "TKR20 Konfigurator"
!define PUBLISHER "TOLMEX"
!define PROGRAM "TKR20 Konfigurator.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define KIT "iowkit.dll"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

; What the final page says about the vendor's kit library.
Var KitNote

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$(FinishText)$\r$\n$\r$\n$KitNote"
!define MUI_FINISHPAGE_TEXT_LARGE
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for every system language not listed.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString FinishText ${LANG_ENGLISH} "For the USB dongle the program needs the 64-bit ${KIT} from the IO-Warrior kit by Code Mercenaries; this setup does not bring it. It belongs in the program's folder or in the system folder:$\r$\n$INSTDIR$\r$\n$SYSDIR"
LangString FinishText ${LANG_GERMAN} "Für das USB-Dongle braucht das Programm die 64-Bit-Ausgabe von ${KIT} aus dem IO-Warrior-Kit von Code Mercenaries; dieses Setup bringt sie nicht mit. Sie gehört in den Programmordner oder in den Systemordner:$\r$\n$INSTDIR$\r$\n$SYSDIR"
LangString KitInProgramFolder ${LANG_ENGLISH} "${KIT} is already in the program's folder."
LangString KitInProgramFolder ${LANG_GERMAN} "${KIT} liegt bereits im Programmordner."
LangString KitInSystemFolder ${LANG_ENGLISH} "${KIT} is already in the system folder."
LangString KitInSystemFolder ${LANG_GERMAN} "${KIT} liegt bereits im Systemordner."
LangString KitMissing ${LANG_ENGLISH} "${KIT} is in neither folder yet."
LangString KitMissing ${LANG_GERMAN} "${KIT} liegt noch in keinem der beiden Ordner."

Function .onInit
  ; Program Files and the uninstall entry of the 64-bit system, not the 32-bit views.
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Where the kit library already is; the program looks in its own folder first.
Function FindKit
  ${If} ${FileExists} "$INSTDIR\${KIT}"
    StrCpy $KitNote "$(KitInProgramFolder)"
  ${ElseIf} ${FileExists} "$SYSDIR\${KIT}"
    StrCpy $KitNote "$(KitInSystemFolder)"
  ${Else}
    StrCpy $KitNote "$(KitMissing)"
  ${EndIf}
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "/oname=${PROGRAM}" "${STAGE}/${PROGRAM}"
  File "${STAGE}/german.dll"
  File "${STAGE}/english.dll"
  File "${STAGE}/README.txt"
!ifdef CLI_EXE
  File "${STAGE}/${CLI_EXE}"
!endif
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

  Call FindKit
  DetailPrint "$KitNote"
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\${PROGRAM}"
  Delete "$INSTDIR\german.dll"
  Delete "$INSTDIR\english.dll"
  Delete "$INSTDIR\README.txt"
!ifdef CLI_EXE
  Delete "$INSTDIR\${CLI_EXE}"
!endif
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: a kit library the user put here stays theirs.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
