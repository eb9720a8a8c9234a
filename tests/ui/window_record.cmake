# The window started with /record FILE, driven from outside through a course
# that connects, reads out, transmits and disconnects; its recording replayed
# in the window (the substitute iowkit.dll answering from it) and in tkr20;
# and what a missing or uncreatable file gets.
#   cmake -DRUNNER=<wine> -DDRIVER=<tkr_course_driver.exe> -DPROGRAM=<TKR20 Konfigurator.exe>
#         -DTKR20=<tkr20.exe> -DWORK=<folder> -P window_record.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Wine shows the Unix root as drive Z:.
function(windows_path path out)
  string(REPLACE "/" "\\" path "${path}")
  set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()
windows_path(${PROGRAM} program)
windows_path(${WORK}/run.jsonl recording)
get_filename_component(bin ${PROGRAM} DIRECTORY)

function(drive language expect_code)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${language} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL ${expect_code})
    message(FATAL_ERROR "${ARGN}: exit ${code}, not ${expect_code}\nstdout: ${out}\nstderr: ${err}")
  endif()
  set(out "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect what text)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no \"${text}\" in\n${out}")
  endif()
endfunction()

# Nothing is recorded unless asked for.
file(GLOB before ${bin}/*.jsonl ${WORK}/*)
drive(de_DE.UTF-8 0 ${RUNNER} ${DRIVER} ${program} course)
file(GLOB after ${bin}/*.jsonl ${WORK}/*)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "a run without /record left files: ${after}")
endif()

# The recorded run, and its header as tkr20 --record writes it.
drive(de_DE.UTF-8 0 ${RUNNER} ${DRIVER} ${program} course /record ${recording})
expect("the recorded course" "box Einstellungen wurden erfolgreich übertragen.")
file(STRINGS ${WORK}/run.jsonl lines)
list(GET lines 0 header)
if(NOT header MATCHES "^{\"format\":\"tkr20-recording\",\"kit\":\"iowkit\",\"platform\":\"windows\",\"productId\":\"0x1503\",\"schema\":1,\"serial\":null,\"version\":\"[0-9.]+\"}$")
  message(FATAL_ERROR "the window's recording starts with\n${header}")
endif()
list(LENGTH lines count)
list(GET lines -1 last)
if(NOT last MATCHES "\"function\":\"close\"")
  message(FATAL_ERROR "the window's recording of ${count} lines does not end with the disconnect's close:\n${last}")
endif()
message(STATUS "the window recorded ${count} lines, from\n${header}\nto\n${last}")

# The same course again, against the recording instead of the simulator: each
# call must come as recorded, and the transfer's bytes too, or it fails.
drive(de_DE.UTF-8 0 ${CMAKE_COMMAND} -E env TKR_SIM_REPLAY=${recording} ${RUNNER} ${DRIVER} ${program} course)
expect("the replayed course" "box Einstellungen wurden erfolgreich übertragen.")

# tkr20 read follows the window's calls through the read-out of the block;
# then it looks along the rest of the bus (the probe of 0x42), which the
# window never did.
drive(en 6 ${RUNNER} ${TKR20} --lang en --kit replay:${recording} read)
expect("tkr20 read replaying the window's recording"
       "differs from the recording: recorded write h1 pipe 1 len 64: 02 C2 40 08, this run write h1 pipe 1 len 64: 03 02 42")
message(STATUS "tkr20 read against the window's recording:\n${out}")

# A missing file name and a file that cannot be made: said, then the window runs.
drive(de_DE.UTF-8 0 ${RUNNER} ${DRIVER} ${program} start-box /record)
expect("/record without a file" "box Nach \"/record\" fehlt der Name der Datei")
expect("/record without a file" "window: TKR20 Konfigurator")
drive(C.UTF-8 0 ${RUNNER} ${DRIVER} ${program} start-box --record)
expect("--record without a file, in English" "box \"--record\" needs the name of the file")
windows_path(${WORK}/no-such-folder/run.jsonl nowhere)
drive(de_DE.UTF-8 0 ${RUNNER} ${DRIVER} ${program} start-box /record ${nowhere})
expect("/record into a missing folder" "box Die Aufzeichnung \"${nowhere}\" kann nicht angelegt werden:\nDie Datei oder ein Ordner auf ihrem Pfad wurde nicht gefunden.\nDas Programm läuft ohne Aufzeichnung.")
windows_path(${WORK} folder)
drive(C.UTF-8 0 ${RUNNER} ${DRIVER} ${program} start-box --record=${folder})
expect("--record= naming a folder, in English" "box The recording \"${folder}\" cannot be created:")
message(STATUS "what a bad /record gets:\n${out}")
