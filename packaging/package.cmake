# The portable package a Windows user downloads:
# <build>/TKR20-Konfigurator-<version>.zip, part of every build (target
# tkr20_package). Included from app/.
set(TKR_PACKAGE_ZIP ${CMAKE_BINARY_DIR}/TKR20-Konfigurator-${PROJECT_VERSION}.zip CACHE INTERNAL "")
# The folder the zip is packed from; the installer takes its README from here.
set(TKR_PACKAGE_STAGE "${CMAKE_BINARY_DIR}/package/TKR20 Konfigurator")
add_custom_command(
  OUTPUT ${TKR_PACKAGE_ZIP}
  COMMAND ${CMAKE_COMMAND}
    -DEXE=$<TARGET_FILE:tkr20_konfigurator>
    "-DLIBRARIES=$<TARGET_FILE:german>;$<TARGET_FILE:english>"
    -DREADME=${CMAKE_SOURCE_DIR}/packaging/README.txt
    -DSTAGE=${CMAKE_BINARY_DIR}/package
    -DZIP=${TKR_PACKAGE_ZIP}
    -P ${CMAKE_SOURCE_DIR}/packaging/make_package.cmake
  DEPENDS tkr20_konfigurator german english
    ${CMAKE_SOURCE_DIR}/packaging/README.txt ${CMAKE_SOURCE_DIR}/packaging/make_package.cmake
  COMMENT "Packing ${TKR_PACKAGE_ZIP}"
  VERBATIM)
add_custom_target(tkr20_package ALL DEPENDS ${TKR_PACKAGE_ZIP})

if(TKR_BUILD_TESTS)
  add_test(NAME tkr20_package_contents
           COMMAND ${CMAKE_COMMAND} -DZIP=${TKR_PACKAGE_ZIP} -P ${CMAKE_SOURCE_DIR}/packaging/check_package.cmake)
endif()
