# tkr20 doctor under Wine beside an iowkit.dll that lacks the product-ID
# ordinal: it names the missing ordinal and stops before the kit.
#   cmake -DRUNNER=<wine> -DTKR20=<tkr20.exe> -DPARTIAL_KIT=<iowkit.dll> -DWORK=<folder> -P doctor_wine.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${TKR20} ${PARTIAL_KIT} DESTINATION ${WORK})
get_filename_component(tool ${TKR20} NAME)
foreach(language en de)
  execute_process(COMMAND ${RUNNER} ${WORK}/${tool} doctor --lang ${language}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected_en "\nfailure\tiowkit.dll lacks the kit's functions with the ordinals 11; replace it")
  set(expected_de "\nFehler\tiowkit.dll fehlen die Funktionen des Kits mit den Ordinalzahlen 11; ersetzen Sie sie")
  string(FIND "${out}" "${expected_${language}}" at)
  if(NOT code EQUAL 3 OR at EQUAL -1 OR out MATCHES "not found|nicht gefunden")
    message(FATAL_ERROR "doctor --lang ${language} beside a partial kit: exit ${code}\nstdout: ${out}\nstderr: ${err}")
  endif()
  message(STATUS "doctor --lang ${language} beside a partial kit names the missing ordinal:\n${out}")
endforeach()
