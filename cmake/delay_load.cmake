# System DLLs that only the file dialog or the About box needs, imported so
# that they load at their first call instead of at the program's start. Link
# tkr_delayed_<dll> in place of <dll>: a delay-import library for the
# functions listed here comes first, and the plain import library after it
# still serves anything else (which then loads at start again; check the
# program's imports with objdump -p).

set(TKR_DELAYED_shell32 SHGetFolderPathW SHCreateItemFromParsingName ShellExecuteW)
set(TKR_DELAYED_ole32 CoInitializeEx CoUninitialize CoCreateInstance CoTaskMemFree)

foreach(dll shell32 ole32)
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
