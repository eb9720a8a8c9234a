# Pixel tests of the custom controls, painted in a real window under Wine.
tkr_add_test(group_box_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/group_box_canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/group_box_paint_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_box_paint_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/group_box_manifest.rc
  LIBS tkr_controls)

# The About box needs the program's resources: its template, the logo.
include(${CMAKE_SOURCE_DIR}/art/art.cmake)
tkr_depend_on_art(${CMAKE_SOURCE_DIR}/app/tkr20_konfigurator.rc)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/app/tkr20_konfigurator.rc APPEND PROPERTY OBJECT_DEPENDS
             ${CMAKE_BINARY_DIR}/generated/i18n/builtin_texts_de.inc ${CMAKE_BINARY_DIR}/generated/i18n/window_texts_de.inc)
tkr_add_test(about_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/about_dialog_test.cpp
    ${CMAKE_SOURCE_DIR}/app/tkr20_konfigurator.rc
  LIBS tkr_controls tkr_version)
