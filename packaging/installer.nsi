; The setup program: installs the window program, its language libraries, the
; console tool (when the build has one) and the README into
; Program Files\TKR20 Konfigurator, with a Start-menu entry, an uninstaller and
; an entry under "Apps and features". German or English after the system's
; language. Never installs an iowkit.dll: the vendor's belongs to the user.
;
; makensis -DVERSION=1.0.0 -DVERSION_QUAD=1.0.0.0 -DSTAGE=<folder with the
;   files to install> -DART=<folder of the pictures> -DOUTFILE=<setup.exe>
;   [-DCLI_EXE=<name>] installer.nsi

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

!define MUI_ICON "${ART}/app.ico"
!define MUI_UNICON "${ART}/app.ico"
!define MUI_ABORTWARNING
; The project's own pictures (art/make_art.py draws them at the sizes the
; pages show at 96 DPI; Modern UI stretches them to the page at higher DPI, as
; it has no place for a second, larger set).
!define MUI_WELCOMEFINISHPAGE_BITMAP "${ART}/setup_wizard.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${ART}/setup_header.bmp"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$(FinishText)$\r$\n$\r$\n$KitNote"
!define MUI_FINISHPAGE_TEXT_LARGE
; Checked: most users want to see the program now. A silent setup never shows
; this page and so never starts it.
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW GiveTheKitNoteRoom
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

; Moves and sizes a control of a page; the numbers are dialog units, as
; nsDialogs takes them, so the layout follows the font and the DPI.
!macro PlaceInDialogUnits PAGE CONTROL LEFT TOP WIDTH HEIGHT
  System::Call "*(i ${LEFT}, i ${TOP}, i ${WIDTH}, i ${HEIGHT}) p.r0"
  System::Call "user32::MapDialogRect(p ${PAGE}, p r0)"
  System::Call "*$0(i .r1, i .r2, i .r3, i .r4)"
  System::Free $0
  ; SWP_NOZORDER | SWP_NOACTIVATE
  System::Call "user32::SetWindowPos(p ${CONTROL}, p 0, i r1, i r2, i r3, i r4, i 0x14)"
!macroend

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

; Modern UI leaves a text only 60 dialog units when a check box follows it,
; which cuts the kit note off: the text keeps its place under the two-line
; title (45 units down) and gets the page's height down to 165 units, and the
; offer to start the program goes beneath it.
Function GiveTheKitNoteRoom
  !insertmacro PlaceInDialogUnits $mui.FinishPage $mui.FinishPage.Text 120 45 195 120
  !insertmacro PlaceInDialogUnits $mui.FinishPage $mui.FinishPage.Run 120 170 195 10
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
