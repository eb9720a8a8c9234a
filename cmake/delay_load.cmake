# System DLLs imported so that they load at their first call instead of at
# the program's start: shell32 and ole32, which only the file dialog or the
# About box needs, and the two that are no KnownDLL (version for doctor's
# file version, comctl32), which the loader would otherwise look for in the
# program's folder first, before the program can restrict the search. Link
# tkr_delayed_<dll> in place of <dll>: a delay-import library for the
# functions listed here comes first, and the plain import library after it
# still serves anything else (which then loads at start again; check the
# program's imports with objdump -p).

set(TKR_DELAYED_shell32 SHGetFolderPathW SHCreateItemFromParsingName ShellExecuteW)
set(TKR_DELAYED_ole32 CoInitializeEx CoUninitialize CoCreateInstance CoTaskMemFree)
set(TKR_DELAYED_version GetFileVersionInfoSizeW GetFileVersionInfoW VerQueryValueW)
set(TKR_DELAYED_comctl32 InitCommonControlsEx ImageList_Create ImageList_ReplaceIcon ImageList_Destroy)

foreach(dll shell32 ole32 version comctl32)
  set(def ${CMAKE_BINARY_DIR}/delay_load/${dll}.def)
  set(lib ${CMAKE_BINARY_DIR}/delay_load/lib${dll}_delayed.a)
  list(JOIN TKR_DELAYED_${dll} "\n" exports)
  file(CONFIGURE OUTPUT ${def} CONTENT "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n" @ONLY)
  add_custom_command(OUTPUT ${lib}
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll}.dll --output-delaylib ${lib}
    DEPENDS ${def}
    COMMENT "Delay-import library for ${dll}.dll")
  add_custom_target(tkr_delayed_${dll}_lib DEPENDS ${lib})
  add_library(tkr_delayed_${dll} INTERFACE)
  add_dependencies(tkr_delayed_${dll} tkr_delayed_${dll}_lib)
  # delayimp holds the loader that resolves a delayed function at its first call.
  target_link_libraries(tkr_delayed_${dll} INTERFACE ${lib} delayimp ${dll})
endforeach()
