# Fails when an executable imports a DLL outside the system's own: the
# runtime is linked statically and iowkit.dll is loaded only at run time.
# Usage: cmake -DEXE=<file> -DOBJDUMP=<objdump> -P check_imports.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed ADVAPI32.dll COMCTL32.dll COMDLG32.dll GDI32.dll KERNEL32.dll msvcrt.dll
    ole32.dll OLEAUT32.dll SHELL32.dll SHLWAPI.dll USER32.dll VERSION.dll)
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objdump failed on ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
string(TOUPPER "${allowed}" allowed_upper)
foreach(line IN LISTS lines)
  string(REPLACE "DLL Name: " "" dll "${line}")
  string(TOUPPER "${dll}" dll_upper)
  if(NOT dll_upper IN_LIST allowed_upper)
    message(FATAL_ERROR "unexpected import: ${dll} (expected only: ${allowed})")
  endif()
  message(STATUS "import: ${dll}")
endforeach()
