# Shared start of the tests of the printed building report: checks that the
# printing tools are there, then writes a plan into a fresh WORK folder and
# prints its report to WORK/building.pdf (through building.html).
#   include(printed_report.cmake); tkr_print_building_report("<plan text>" <language>)
foreach(tool WEASYPRINT PDFTOTEXT)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} is missing; scripts/deps.sh installs it")
  endif()
endforeach()

function(tkr_print_building_report plan language)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  file(WRITE ${WORK}/plan.csv "${plan}")
  execute_process(COMMAND ${TKR20} --lang ${language} report plan.csv -o building.html WORKING_DIRECTORY ${WORK}
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WEASYPRINT} -q building.html building.pdf WORKING_DIRECTORY ${WORK}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
