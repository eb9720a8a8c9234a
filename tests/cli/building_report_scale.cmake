# The building report as printed draws every location's switch at one scale:
# a one-rocker front is narrower than a two-rocker one, not stretched to the
# page's width. The height of the "1A" on the rocker tells the scale.
#   cmake -DTKR20=<tkr20> -DWORK=<folder> -DWEASYPRINT=<weasyprint> -DPDFTOTEXT=<pdftotext>
#         -P building_report_scale.cmake
include(${CMAKE_CURRENT_LIST_DIR}/printed_report.cmake)
tkr_print_building_report(
  "location,rockers,1A\nOne,1,mode=dim-1-button address=device:1\nTwo,2,mode=dim-2-button address=device:2\n" en)

# The height of the first "1A" on the page, in thousandths of a point.
function(rocker_label_height page out)
  execute_process(COMMAND ${PDFTOTEXT} -bbox -f ${page} -l ${page} building.pdf -
                  WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  if(NOT text MATCHES "yMin=\"([0-9]+)\\.([0-9][0-9][0-9])[0-9]*\" xMax=\"[0-9.]+\" yMax=\"([0-9]+)\\.([0-9][0-9][0-9])[0-9]*\">1A<")
    message(FATAL_ERROR "page ${page} shows no 1A:\n${text}")
  endif()
  math(EXPR height "(${CMAKE_MATCH_3}${CMAKE_MATCH_4}) - (${CMAKE_MATCH_1}${CMAKE_MATCH_2})")
  set(${out} ${height} PARENT_SCOPE)
endfunction()

rocker_label_height(2 one)  # page 1 is the summary
rocker_label_height(3 two)
# Within 2 %: the same scale, drawn from the same font size.
math(EXPR apart "(${one} - ${two}) * 100")
math(EXPR allowed "${two} * 2")
if(apart GREATER allowed OR apart LESS -${allowed})
  message(FATAL_ERROR "the one-rocker switch is drawn at ${one}/${two} of the two-rocker's scale")
endif()
message(STATUS "rocker labels ${one} and ${two} thousandths of a point high")
