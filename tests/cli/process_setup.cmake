# What both whole-process scripts start with: the arguments checked, an empty
# work folder, the folder's spelling for the program (Windows sees the build
# tree on drive Z:), and the kit option.
if(NOT TKR20 OR NOT WORK)
  message(FATAL_ERROR "TKR20 and WORK must be set")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(place "")
if(RUNNER)
  set(place "Z:")
endif()
set(kit_args "")
if(KIT)
  set(kit_args --kit ${KIT})
endif()
