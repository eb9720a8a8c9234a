# The setup program a Windows user downloads:
# <build>/TKR20-Konfigurator-<version>-setup.exe, made with makensis (Debian
# nsis) from installer.nsi, part of every build (target tkr20_installer).
# Included from app/, after package.cmake, whose README it ships.
find_program(TKR_MAKENSIS makensis)
if(NOT TKR_MAKENSIS)
  message(FATAL_ERROR "makensis not found: install nsis (scripts/deps.sh does)")
endif()

# Cached so the tests (another folder) find it.
set(TKR_INSTALLER ${CMAKE_BINARY_DIR}/TKR20-Konfigurator-${PROJECT_VERSION}-setup.exe CACHE INTERNAL "")
set(stage ${CMAKE_BINARY_DIR}/installer-stage)
# The console tool goes in when the build has one.
set(cli $<TARGET_EXISTS:tkr20>)
add_custom_command(
  OUTPUT ${TKR_INSTALLER}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy
    $<TARGET_FILE:tkr20_konfigurator> $<TARGET_FILE:german> $<TARGET_FILE:english>
    "${TKR_PACKAGE_STAGE}/README.txt" $<${cli}:$<TARGET_FILE:tkr20>> ${stage}
  COMMAND ${TKR_MAKENSIS} -V2 -INPUTCHARSET UTF8
    -DVERSION=${PROJECT_VERSION}
    -DVERSION_QUAD=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0
    -DSTAGE=${stage} -DART=${CMAKE_SOURCE_DIR}/art -DOUTFILE=${TKR_INSTALLER}
    $<${cli}:-DCLI_EXE=$<TARGET_FILE_NAME:tkr20>>
    ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
  DEPENDS tkr20_konfigurator german english $<${cli}:tkr20>
    ${CMAKE_CURRENT_LIST_DIR}/installer.nsi ${CMAKE_CURRENT_LIST_DIR}/README.txt
    ${CMAKE_SOURCE_DIR}/art/app.ico ${CMAKE_SOURCE_DIR}/art/setup_wizard.bmp ${CMAKE_SOURCE_DIR}/art/setup_header.bmp
  COMMENT "Building ${TKR_INSTALLER}"
  VERBATIM COMMAND_EXPAND_LISTS)
add_custom_target(tkr20_installer ALL DEPENDS ${TKR_INSTALLER})
# The zip's staging folder holds the README; depending on the zip file itself
# would make both targets run its rule, at the same time.
add_dependencies(tkr20_installer tkr20_package)
