# Builds the .deb with CPack in a build tree, checks what it installs, and
# has lintian find no error and no warning in it
# (cmake -P -DCPACK=<cpack> -DBUILD=<build tree> -DVERSION=<version> -DLINTIAN=<lintian>).
cmake_minimum_required(VERSION 3.25)
set(out "${BUILD}/deb-check")
file(REMOVE_RECURSE "${out}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${out}" WORKING_DIRECTORY "${BUILD}"
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
file(GLOB debs "${out}/*.deb")
list(LENGTH debs count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack wrote ${count} packages (exit ${result}):\n${log}")
endif()

execute_process(COMMAND dpkg-deb -c "${debs}" OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot list ${debs}")
endif()
# Lines like "-rwxr-xr-x root/root 12345 2026-01-01 00:00 ./usr/bin/tkr20":
# keep the files with their modes and owners.
string(REPLACE "\n" ";" lines "${listing}")
set(files)
foreach(line IN LISTS lines)
  if(line MATCHES "^(-[rwx-]+) ([^ ]+) +[0-9]+ [^ ]+ [^ ]+ \\./(.*)$")
    list(APPEND files "${CMAKE_MATCH_3} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  endif()
endforeach()
list(SORT files)
set(expected
  "lib/udev/rules.d/60-tkr20.rules -rw-r--r-- root/root"
  "usr/bin/tkr20 -rwxr-xr-x root/root"
  "usr/share/bash-completion/completions/tkr20 -rw-r--r-- root/root"
  "usr/share/doc/tkr20/README.md -rw-r--r-- root/root"
  "usr/share/doc/tkr20/changelog.Debian.gz -rw-r--r-- root/root"
  "usr/share/doc/tkr20/copyright -rw-r--r-- root/root"
  "usr/share/lintian/overrides/tkr20 -rw-r--r-- root/root"
  "usr/share/man/man1/tkr20.1.gz -rw-r--r-- root/root"
  "usr/share/metainfo/tkr20.metainfo.xml -rw-r--r-- root/root")
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "package holds:\n  ${files}\nexpected:\n  ${expected}")
endif()

foreach(field Package Version)
  execute_process(COMMAND dpkg-deb -f "${debs}" ${field} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${field} "${value}")
endforeach()
if(NOT Package STREQUAL "tkr20" OR NOT Version STREQUAL "${VERSION}")
  message(FATAL_ERROR "package ${Package} ${Version}, expected tkr20 ${VERSION}")
endif()
execute_process(COMMAND dpkg-deb -f "${debs}" Maintainer OUTPUT_VARIABLE maintainer OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT maintainer MATCHES "^[^<>]+ <[^@<> ]+@[^@<> ]+\\.[a-z]+>$")
  message(FATAL_ERROR "Maintainer '${maintainer}' is not 'Name <address>'")
endif()

# lintian leaves files in its temporary folder: that is this check's own.
file(MAKE_DIRECTORY "${out}/lintian-tmp")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${out}/lintian-tmp
                        "${LINTIAN}" --fail-on error,warning "${debs}"
                OUTPUT_VARIABLE findings ERROR_VARIABLE findings RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian finds (exit ${result}):\n${findings}")
endif()
message(STATUS "${debs} holds exactly: ${files}; lintian: ${findings}")
