# The Debian package of the console tool (Linux): /usr/bin/tkr20, the udev
# rule that opens the dongle's node to the user, and the man page. Included
# from the top level; `cpack -G DEB` in the build tree writes
# tkr20_<version>_<arch>.deb. Build it from a Release tree (preset deb), not
# from the sanitizer build.
set(TKR_LINUX_PACKAGING ${CMAKE_SOURCE_DIR}/packaging/linux)
set(TKR_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(TKR_DEB_REVISION 1)
set(TKR_DEB_VERSION ${PROJECT_VERSION}-${TKR_DEB_REVISION})

# The man page's and the completion's lists come from tkr20's own
# registration (tkr20-doc), so a new subcommand or option lands in both.
# Debian keeps man pages and changelogs compressed, without time stamps.
set(TKR_MAN_PAGE ${TKR_PACKAGING_OUT}/tkr20.1)
set(TKR_COMPLETION ${TKR_PACKAGING_OUT}/tkr20.bash)
add_custom_command(
  OUTPUT ${TKR_MAN_PAGE} ${TKR_MAN_PAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TKR_PACKAGING_OUT}
  COMMAND tkr20_doc man ${TKR_LINUX_PACKAGING}/tkr20.1.in ${TKR_MAN_PAGE}
  COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$0.gz\"" ${TKR_MAN_PAGE}
  DEPENDS tkr20_doc ${TKR_LINUX_PACKAGING}/tkr20.1.in
  COMMENT "Making the man page from tkr20's registration"
  VERBATIM)
add_custom_command(
  OUTPUT ${TKR_COMPLETION}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TKR_PACKAGING_OUT}
  COMMAND tkr20_doc completion ${TKR_LINUX_PACKAGING}/tkr20.bash.in ${TKR_COMPLETION}
  DEPENDS tkr20_doc ${TKR_LINUX_PACKAGING}/tkr20.bash.in
  COMMENT "Making the bash completion from tkr20's registration"
  VERBATIM)
set(VERSION ${TKR_DEB_VERSION})
configure_file(${TKR_LINUX_PACKAGING}/changelog.in ${TKR_PACKAGING_OUT}/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${TKR_PACKAGING_OUT}/changelog.Debian.gz
  COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$0.gz\"" ${TKR_PACKAGING_OUT}/changelog.Debian
  DEPENDS ${TKR_LINUX_PACKAGING}/changelog.in
  VERBATIM)
add_custom_target(tkr20_man_page ALL DEPENDS ${TKR_MAN_PAGE}.gz ${TKR_COMPLETION} ${TKR_PACKAGING_OUT}/changelog.Debian.gz)

if(TARGET tkr20)
  install(TARGETS tkr20 RUNTIME DESTINATION bin)
endif()
install(FILES ${TKR_LINUX_PACKAGING}/60-tkr20.rules DESTINATION /lib/udev/rules.d)
install(FILES ${TKR_MAN_PAGE}.gz DESTINATION share/man/man1)
install(FILES ${TKR_COMPLETION} DESTINATION share/bash-completion/completions RENAME tkr20)
install(FILES ${TKR_LINUX_PACKAGING}/copyright ${TKR_PACKAGING_OUT}/changelog.Debian.gz
        ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/tkr20)
install(FILES ${TKR_LINUX_PACKAGING}/tkr20.metainfo.xml DESTINATION share/metainfo)
install(FILES ${TKR_LINUX_PACKAGING}/lintian-overrides DESTINATION share/lintian/overrides RENAME tkr20)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tkr20)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TKR20 Konfigurator maintainers <maintainers@tkr20.example.org>")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TKR_DEB_REVISION})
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
  find_program(TKR_LINTIAN lintian REQUIRED)
  add_test(NAME man_page_covers_registration
           COMMAND ${CMAKE_COMMAND} -DTKR20=$<TARGET_FILE:tkr20> -DMAN=${TKR_MAN_PAGE} -DSIM=${CMAKE_SOURCE_DIR}/sim
                   -P ${TKR_LINUX_PACKAGING}/check_man.cmake)
  add_test(NAME bash_completion
           COMMAND bash ${TKR_LINUX_PACKAGING}/check_completion.sh ${TKR_COMPLETION}
                   ${CMAKE_CURRENT_BINARY_DIR}/completion-work)
  add_test(NAME udev_rule_text
           COMMAND ${CMAKE_COMMAND} -DRULES=${TKR_LINUX_PACKAGING}/60-tkr20.rules
                   -P ${TKR_LINUX_PACKAGING}/check_rule.cmake)
  if(TARGET tkr20)
    add_test(NAME deb_contents
             COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
                     -DVERSION=${TKR_DEB_VERSION} -DLINTIAN=${TKR_LINTIAN}
                     -P ${TKR_LINUX_PACKAGING}/check_deb.cmake)
  endif()
endif()
