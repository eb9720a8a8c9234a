# The hostile inputs as Windows has them, under Wine: a folder or a device
# name (NUL, CON) for every file a command takes, and a folder as standard
# input. Each is refused with exit 8 and a message naming it; nothing waits.
#   cmake -DRUNNER=<wine> -DTKR20=<tkr20.exe> -DWORK=<empty folder> -P hostile_inputs_wine.cmake
include(${CMAKE_CURRENT_LIST_DIR}/process_setup.cmake)

file(MAKE_DIRECTORY ${WORK}/folder.csv ${WORK}/folder.jsonl ${WORK}/folder.tkr)
set(here ${place}${WORK})

# refused(<name> <stderr regex> [INPUT <file>] ARGS <arguments...>)
function(refused name pattern)
  cmake_parse_arguments(R "" "INPUT" "ARGS" ${ARGN})
  set(input "")
  if(R_INPUT)
    set(input INPUT_FILE ${R_INPUT})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TKR_SIM_SETUP=switch\ 0x40 TKR_SIM_MEMORY_FILE=${WORK}/switches.mem LC_ALL=C.UTF-8
            ${RUNNER} ${TKR20} ${R_ARGS}
    ${input} TIMEOUT 60 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 8 OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: exit ${code}, expected 8 and /${pattern}/\nstderr: ${err}")
  endif()
  message(STATUS "${name}: refused")
endfunction()

foreach(kind folder NUL CON)
  set(named ${kind})
  if(kind STREQUAL "folder")
    set(named ${here}/folder)
  endif()
  refused(plan-${kind} "cannot be read \\(the name belongs to a folder, a device" ARGS plan check ${named}.csv)
  refused(replay-${kind} "the recording [^ ]* cannot be read \\(" ARGS --kit replay:${named}.jsonl read)
  refused(record-${kind} "the recording [^ ]* cannot be written \\(" ARGS --record ${named}.jsonl read)
  refused(show-${kind} "cannot be read \\(" ARGS show ${named}.tkr)
endforeach()
refused(stdin-folder "^tkr20: standard input cannot be read" INPUT ${WORK}/folder.tkr ARGS write --lenient -)
if(EXISTS ${WORK}/switches.mem)
  message(FATAL_ERROR "a refused input wrote the switch")
endif()
