# The resource compiler's dependency scan follows #include lines only, not the
# icon and bitmap files a script names; this makes a resource script that
# includes art/art.rc rebuild when the artwork changes.
#   tkr_depend_on_art(<resource script>)   (call it in the directory whose target compiles the script)
function(tkr_depend_on_art rc_source)
  file(GLOB art_files ${CMAKE_SOURCE_DIR}/art/*.ico ${CMAKE_SOURCE_DIR}/art/*.bmp)
  set_property(SOURCE ${rc_source} APPEND PROPERTY OBJECT_DEPENDS ${art_files} ${CMAKE_SOURCE_DIR}/art/art.rc)
endfunction()
