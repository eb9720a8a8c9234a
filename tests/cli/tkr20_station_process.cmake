# The station as an operator runs it: one whole tkr20 process that provisions
# three switches plugged in one after another, on the simulator's schedule.
# Natively with --kit sim; under Wine tkr20.exe with the substitute iowkit.dll
# beside it, through the real loader.
#   cmake -DTKR20=<tkr20 or tkr20.exe> -DWORK=<empty folder> [-DRUNNER=<wine>] [-DKIT=sim] -P tkr20_station_process.cmake
include(${CMAKE_CURRENT_LIST_DIR}/process_setup.cmake)

string(REPEAT "0" 66 zero)
# Each switch leaves at the first probe after its verification read; the next
# one appears two probes later.
set(schedule "at probe 1 plug 0x40 memory ${zero}")
foreach(reads 2 4)
  math(EXPR next "${reads} + 2")
  string(APPEND schedule "\nafter block-read ${reads} probes 1 unplug 0x40")
  string(APPEND schedule "\nafter block-read ${reads} probes 3 plug 0x40 memory ${zero}")
endforeach()
file(WRITE ${WORK}/line.sim "${schedule}\n")
file(WRITE ${WORK}/plan.csv "Ort;Wippen;1A\nFlur 1.OG;2;mode=dim-1-button address=device:1\n"
                            "Büro 1.04;2;mode=dim-1-button address=device:2\nKeller;1;\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=TKR_SIM_SETUP TKR_SIM_CONFIG=${WORK}/line.sim
          ${RUNNER} ${TKR20} ${kit_args} --lang en provision ${place}${WORK}/plan.csv --loop --count 3
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "station: exit ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
foreach(line "Waiting for a switch for Flur 1.OG" "Flur 1.OG\twritten and verified" "Keller\twritten and verified"
             "Count reached.")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "station: stdout lacks '${line}':\n${out}")
  endif()
endforeach()
file(STRINGS ${WORK}/plan.journal.csv journal ENCODING UTF-8)
list(LENGTH journal lines)
if(NOT lines EQUAL 4)
  message(FATAL_ERROR "journal: ${lines} lines, not the header and three:\n${journal}")
endif()
foreach(location "Flur 1.OG" "Büro 1.04" "Keller")
  string(FIND "${journal}" ",${location},,0x40,verified," at)
  if(at EQUAL -1)
    message(FATAL_ERROR "journal lacks ${location} verified:\n${journal}")
  endif()
endforeach()

# The language from the locale alone (on Windows the user's interface
# language, which Wine takes from LC_ALL): the plan's state in German.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=de_DE.UTF-8 LANGUAGE= ${RUNNER} ${TKR20} plan check ${place}${WORK}/plan.csv
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(FIND "${out}" "3 Orte, davon 3 erledigt" at)
if(NOT code EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "plan check in German: exit ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
message(STATUS "station: three switches, three locations, verified and journalled; checked in German")
