# The header-only libraries (CLI11, nlohmann-json) reach the compiler through
# a folder that holds only them, never through all of /usr/include (which
# holds glibc's headers, wrong for mingw). Link tkr_cli_third_party to use them.
set(TKR_CLI_THIRD_PARTY ${CMAKE_BINARY_DIR}/third_party/include)
foreach(header CLI/CLI.hpp nlohmann/json.hpp)
  get_filename_component(folder ${header} DIRECTORY)
  if(NOT EXISTS /usr/include/${header})
    message(FATAL_ERROR "/usr/include/${header} not found: install libcli11-dev and nlohmann-json3-dev")
  endif()
  file(MAKE_DIRECTORY ${TKR_CLI_THIRD_PARTY})
  file(CREATE_LINK /usr/include/${folder} ${TKR_CLI_THIRD_PARTY}/${folder} SYMBOLIC)
endforeach()
add_library(tkr_cli_third_party INTERFACE)
target_include_directories(tkr_cli_third_party SYSTEM INTERFACE ${TKR_CLI_THIRD_PARTY})
