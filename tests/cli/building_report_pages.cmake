# The building report as printed: a plan too long for one page prints its
# summary table from page 1 on (not the title alone there), and every page
# carries its number and the count.
#   cmake -DTKR20=<tkr20> -DWORK=<folder> -DWEASYPRINT=<weasyprint> -DPDFTOTEXT=<pdftotext>
#         -P building_report_pages.cmake
include(${CMAKE_CURRENT_LIST_DIR}/printed_report.cmake)
set(plan "location,rockers,1A\n")
foreach(n RANGE 1 40)
  string(APPEND plan "Room-${n},2,mode=dim-2-button address=device:${n}\n")
endforeach()
tkr_print_building_report("${plan}" de)

function(page_text number out)
  execute_process(COMMAND ${PDFTOTEXT} -layout -f ${number} -l ${number} building.pdf -
                  WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

page_text(1 first)
foreach(expected "Inbetriebnahme" "Konfiguration" "Room-1 " "Einzeln 1;" "Seite 1 von ")
  string(FIND "${first}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "page 1 lacks '${expected}':\n${first}")
  endif()
endforeach()
page_text(2 second)
if(NOT second MATCHES "Seite 2 von ([0-9]+)" OR CMAKE_MATCH_1 LESS 42)
  message(FATAL_ERROR "page 2 carries no 'Seite 2 von N' of all pages:\n${second}")
endif()
