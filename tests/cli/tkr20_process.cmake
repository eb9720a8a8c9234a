# tkr20 as a user runs it: a whole process per step, checked by exit code and
# output. Natively with --kit sim; under Wine tkr20.exe with the substitute
# iowkit.dll beside it, through the real loader (the default kit).
#   cmake -DTKR20=<tkr20 or tkr20.exe> -DWORK=<empty folder> [-DRUNNER=<wine>] [-DKIT=sim] -P tkr20_process.cmake
include(${CMAKE_CURRENT_LIST_DIR}/process_setup.cmake)

# The simulator's set-ups, as files: one line per statement.
file(WRITE ${WORK}/no-dongle.sim "dongle absent\n")
file(WRITE ${WORK}/empty-bus.sim "dongle present\n")
file(WRITE ${WORK}/one-switch.sim "switch 0x40\n")
set(memory ${WORK}/switches.mem)

# step(<name> <exit code> SETUP <file or ""> ARGS <arguments...> [OUT <regex>] [ERR <regex>] [ENV <var=value...>])
function(step name expected)
  cmake_parse_arguments(S "" "SETUP;OUT;ERR" "ARGS;ENV" ${ARGN})
  set(config "")
  if(S_SETUP)
    set(config "TKR_SIM_CONFIG=${WORK}/${S_SETUP}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=TKR_SIM_SETUP --unset=TKR_SIM_CONFIG ${config}
            TKR_SIM_MEMORY_FILE=${memory} LC_ALL=C.UTF-8 LANGUAGE= ${S_ENV} ${RUNNER} ${TKR20} ${S_ARGS} ${kit_args}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected)
    message(FATAL_ERROR "${name}: exit ${code}, expected ${expected}\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(S_OUT AND NOT out MATCHES "${S_OUT}")
    message(FATAL_ERROR "${name}: stdout does not match '${S_OUT}':\n${out}")
  endif()
  if(S_ERR AND NOT err MATCHES "${S_ERR}")
    message(FATAL_ERROR "${name}: stderr does not match '${S_ERR}':\n${err}")
  endif()
  message(STATUS "${name}: exit ${code} as expected")
endfunction()

step(version 0 ARGS --version OUT "^tkr20 [0-9]+\\.[0-9]+\\.[0-9]+\n$")
step(usage 2 ARGS bogus ERR "^tkr20: 'bogus' is no subcommand")
step(scan 0 SETUP one-switch.sim ARGS scan --lang en OUT "^address\ttype\tdevice\n0x40\t13\tTKR20\n$")
step(read-to-file 0 SETUP one-switch.sim ARGS read -o ${place}${WORK}/a.tkr)
file(SIZE ${WORK}/a.tkr size)
if(NOT size EQUAL 198)
  message(FATAL_ERROR "read -o wrote ${size} bytes, not 198")
endif()
step(set 0 ARGS set ${place}${WORK}/a.tkr 2B level=70 address=group:3)
step(dry-run 0 SETUP one-switch.sim ARGS write ${place}${WORK}/a.tkr --dry-run --lang en
     OUT "Writing would change:\n2B Dim value: 50% -> 70%\n2B Devices: Single 5 -> Group 3\n")
step(write-verified 0 SETUP one-switch.sim ARGS write ${place}${WORK}/a.tkr --lang en
     OUT "^Written and verified: switch at 0x40\n$")
step(diff-after-write 0 SETUP one-switch.sim ARGS diff ${place}${WORK}/a.tkr device)
step(show-from-switch 0 SETUP one-switch.sim ARGS read --lang de OUT "Dimmwert: 70%\n  Geräte:   Gruppe 3\n")
step(no-dongle 3 SETUP no-dongle.sim ARGS scan ERR "^tkr20: [^\n]*dongle[^\n]*\n$")
step(empty-bus-scan 5 SETUP empty-bus.sim ARGS scan ERR "^tkr20: no device answers on the I2C bus")
step(empty-bus-read 5 SETUP empty-bus.sim ARGS read ERR "^tkr20: no device answers on the I2C bus")
# A configuration through a pipe: read -o - | write -, the .tkr file's bytes unchanged on the way.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=TKR_SIM_SETUP TKR_SIM_CONFIG=${WORK}/one-switch.sim
          TKR_SIM_MEMORY_FILE=${memory} ${RUNNER} ${TKR20} read -o - ${kit_args}
  COMMAND ${CMAKE_COMMAND} -E env --unset=TKR_SIM_SETUP TKR_SIM_CONFIG=${WORK}/one-switch.sim
          TKR_SIM_MEMORY_FILE=${memory} ${RUNNER} ${TKR20} write - --json ${kit_args}
  RESULTS_VARIABLE codes OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT codes STREQUAL "0;0" OR NOT out MATCHES "\"verified\": true" OR NOT out MATCHES "\"changes\": \\[\\]")
  message(FATAL_ERROR "read -o - | write -: exits ${codes}\nstdout: ${out}\nstderr: ${err}")
endif()
message(STATUS "read -o - | write -: the configuration went through the pipe unchanged")
# On the console the language part of the locale decides.
step(german-for-austria 8 ENV LC_ALL=de_AT.UTF-8 LANG=de_AT.UTF-8 ARGS show ${place}${WORK}/missing.tkr
     ERR "^tkr20: die Datei [^\n]*missing.tkr kann nicht gelesen werden")
if(RUNNER)
  # A German Windows words its error texts in German and the ANSI code page;
  # the message in English stays English and UTF-8.
  step(system-cause-in-english 8 ENV LC_ALL=de_DE.UTF-8 ARGS show "Z:\\no<name>.tkr" --lang en
       ERR "^tkr20: the file Z:\\\\no<name>.tkr cannot be read \\(Invalid name\\); check the name and the folder\r?\n$")
endif()

# tkr20 doctor reads only: the block it shows is the one written above.
step(doctor 0 SETUP one-switch.sim ARGS doctor --lang en
     OUT "ok\tI2C mode switched on\n[^\n]*\n\t0x40\t13\tTKR20\n[^\n]*0x40:\n\t2 rockers\n")
if(RUNNER AND RECORDINGS)
  # The library's checks, then a golden recording replayed through tkr20.exe:
  # as a kit, and through the substitute iowkit.dll as the window takes it.
  # The library the loader takes, all its ordinals, and the kit's count of dongles.
  string(CONCAT library_lines "^ok\tiowkit.dll found: [^\n]*iowkit.dll \\(the folder of tkr20.exe\\)\n[^\n]*\n"
         "ok\tiowkit.dll is a 64-bit image[^\n]*\nok\tiowkit.dll has the kit's functions with the ordinals 1, 2, "
         "3, 4 and 11\nok\tdongle: product ID 0x1503 \\(IO-Warrior56\\)\nok\tdongles attached: 1 \\(0x1503\\)\n")
  step(doctor-library 0 SETUP one-switch.sim ARGS doctor --lang en OUT "${library_lines}")
  step(replay-kit 5 ARGS --kit replay:${place}${RECORDINGS}/other-type.jsonl read ERR "is of type 7, not a TKR20")
  step(replay-dll 5 ENV TKR_SIM_REPLAY=${RECORDINGS}/other-type.jsonl ARGS read ERR "is of type 7, not a TKR20")
endif()
