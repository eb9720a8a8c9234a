# Builds the portable zip (cmake -P): the program, its two language libraries
# and README.txt in one folder. Called by the tkr20_package target with
#   -DEXE=<exe> -DLIBRARIES=<dll;dll> -DREADME=<text> -DSTAGE=<dir> -DZIP=<file>
# The simulated iowkit.dll never goes in: a real user puts the vendor's beside
# the program.
cmake_minimum_required(VERSION 3.25)
set(folder "TKR20 Konfigurator")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}/${folder}")
file(COPY "${EXE}" ${LIBRARIES} DESTINATION "${STAGE}/${folder}")

cmake_minimum_required(VERSION 3.25)

# Notepad on older Windows reads UTF-8 only with a byte-order mark, and wants
# CR LF line ends.
string(ASCII 239 187 191 utf8_bom)
file(READ "${README}" text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${STAGE}/${folder}/README.txt" "${utf8_bom}${text}")

file(REMOVE "${ZIP}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf "${ZIP}" --format=zip "${folder}"
  WORKING_DIRECTORY "${STAGE}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not write ${ZIP}")
endif()
