# Fails unless each executable's embedded manifest declares longPathAware.
#   cmake -DFILES="a.exe;b.exe" -P long_paths_check.cmake
foreach(file ${FILES})
  file(STRINGS "${file}" lines REGEX "<longPathAware[^>]*>true</longPathAware>")
  if(NOT lines)
    message(FATAL_ERROR "${file}: the manifest does not declare longPathAware")
  endif()
  message(STATUS "${file}: longPathAware")
endforeach()
