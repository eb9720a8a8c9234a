# Turns the string-table lines of resource scripts (`  <id>, "<text>"`) into
# C++ table rows, so the console tool and the reports read exactly the texts
# the language libraries hold. RC writes a quote as "" ; C++ wants \".
function(tkr_text_rows out_var)
  set(rows "")
  foreach(source ${ARGN})
    file(STRINGS ${source} lines ENCODING UTF-8 REGEX "^[ \t]*[0-9]+[ \t]*,[ \t]*\".*\"[ \t]*$")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*([0-9]+)[ \t]*,[ \t]*\"(.*)\"[ \t]*$" "\\1" id "${line}")
      string(REGEX REPLACE "^[ \t]*([0-9]+)[ \t]*,[ \t]*\"(.*)\"[ \t]*$" "\\2" text "${line}")
      string(REPLACE "\"\"" "\\\"" text "${text}")
      string(APPEND rows "    {${id}, \"${text}\"},\n")
    endforeach()
  endforeach()
  set(${out_var} "${rows}" PARENT_SCOPE)
endfunction()
