# The README's picture of the building report's first page: the example
# plan, two of its locations provisioned on the simulator, the report as
# HTML, printed to PDF by weasyprint, its first page rendered by pdftoppm.
#   cmake -DTKR20=<tkr20> -DPLAN=<docs/building-example.csv> -DWORK=<folder> -DOUT=<png>
#         -DWEASYPRINT=<weasyprint> -DPDFTOPPM=<pdftoppm> -P building_report_png.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${PLAN} DESTINATION ${WORK})
get_filename_component(name ${PLAN} NAME)
set(plan ${name})  # as the report shows it
foreach(location "Flur 1.OG" "Büro 1.04")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TKR_SIM_CONFIG --unset=TKR_SIM_SETUP
                          TKR_SIM_MEMORY_FILE=${WORK}/switch.mem
                          ${TKR20} --kit sim provision ${plan} --location ${location}
                  WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
endforeach()
execute_process(COMMAND ${TKR20} --lang de report ${plan} -o building.html WORKING_DIRECTORY ${WORK}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${WEASYPRINT} -q ${WORK}/building.html ${WORK}/building.pdf COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PDFTOPPM} -png -r 72 -f 1 -l 1 -singlefile ${WORK}/building.pdf ${WORK}/page
                COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${WORK}/page.png ${OUT})
