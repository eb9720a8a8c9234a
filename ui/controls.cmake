# The custom controls and the About dialog: the frames of the key-side and
# rocker panels, and the small dialog with the maker's logo.
add_library(tkr_controls STATIC
  ${CMAKE_CURRENT_LIST_DIR}/own_group_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_dialog.cpp
)
target_link_libraries(tkr_controls PUBLIC tkr_platform comctl32 gdi32 user32 tkr_delayed_shell32)
