# The Debian package of the console tool (Linux): /usr/bin/tkr20, the udev
# rule that opens the dongle's node to the user, and the man page. Included
# from the top level; `cpack -G DEB` in the build tree writes
# tkr20_<version>_<arch>.deb. Build it from a Release tree (preset deb), not
# from the sanitizer build.
set(TKR_LINUX_PACKAGING ${CMAKE_SOURCE_DIR}/packaging/linux)

# Debian keeps man pages compressed.
set(TKR_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/tkr20.1.gz)
add_custom_command(
  OUTPUT ${TKR_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${TKR_LINUX_PACKAGING}/tkr20.1 ${TKR_MAN_PAGE}
  DEPENDS ${TKR_LINUX_PACKAGING}/tkr20.1
  COMMENT "Compressing the man page"
  VERBATIM)
add_custom_target(tkr20_man_page ALL DEPENDS ${TKR_MAN_PAGE})

if(TARGET tkr20)
  install(TARGETS tkr20 RUNTIME DESTINATION bin)
endif()
install(FILES ${TKR_LINUX_PACKAGING}/60-tkr20.rules DESTINATION /lib/udev/rules.d)
install(FILES ${TKR_MAN_PAGE} DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tkr20)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TKR20 Konfigurator team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure TKR20 DALI wall switches through an IO-Warrior56 dongle")
set(CPACK_PACKAGE_DESCRIPTION [=[
tkr20 scans the I2C bus behind an IO-Warrior56 USB dongle, reads and
writes the configuration of TKR20 DALI wall switches with verification,
and shows, compares and edits configuration files. It drives the dongle
through the kernel's iowarrior driver; a udev rule gives the user at the
desk and the group plugdev access to it.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A rule under /lib/udev/rules.d takes effect for dongles plugged in after
# udev has read it again.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${TKR_LINUX_PACKAGING}/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

if(TKR_BUILD_TESTS)
  add_test(NAME udev_rule_text
           COMMAND ${CMAKE_COMMAND} -DRULES=${TKR_LINUX_PACKAGING}/60-tkr20.rules
                   -P ${TKR_LINUX_PACKAGING}/check_rule.cmake)
  if(TARGET tkr20)
    add_test(NAME deb_contents
             COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
                     -DVERSION=${PROJECT_VERSION} -P ${TKR_LINUX_PACKAGING}/check_deb.cmake)
  endif()
endif()
