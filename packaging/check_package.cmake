# Checks the portable zip (cmake -P -DZIP=<file>): exactly the program, the
# two language libraries and README.txt, in one folder; no iowkit.dll.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${ZIP}" OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot list ${ZIP}")
endif()
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "(^$|/$)")
list(SORT entries)
set(expected
  "TKR20 Konfigurator/README.txt"
  "TKR20 Konfigurator/TKR20 Konfigurator.exe"
  "TKR20 Konfigurator/english.dll"
  "TKR20 Konfigurator/german.dll")
if(NOT entries STREQUAL expected)
  message(FATAL_ERROR "package holds:\n  ${entries}\nexpected:\n  ${expected}")
endif()
message(STATUS "package holds exactly: ${entries}")
