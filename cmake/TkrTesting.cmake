# Helpers for declaring tests the same way in every folder.
#
# tkr_add_test(<name> SOURCES <files...> [LIBS <libs...>] [ENV <VAR=value...>])
#   Native build: one GoogleTest executable, each case a ctest test.
#   Windows build: one GoogleTest executable run under Wine as one ctest test
#   (one Wine process per executable keeps the run short), linked with the
#   crash filter so an access violation fails the test instead of hanging it.
#   TKR_GTEST_UNDER_WINE is the command that runs such a program (see
#   tests/support/gtest_under_wine.sh).
#
# GoogleTest's headers cost more to compile than most tests do: one
# precompiled header per tree, which every test reuses.
set(TKR_GTEST_UNDER_WINE bash ${CMAKE_CURRENT_LIST_DIR}/../tests/support/gtest_under_wine.sh
    ${CMAKE_CROSSCOMPILING_EMULATOR})

function(tkr_add_test_pch)
  set(source ${CMAKE_BINARY_DIR}/tkr_test_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled GoogleTest headers of every test.\n")
  add_library(tkr_test_pch STATIC ${source})
  if(WIN32)
    target_link_libraries(tkr_test_pch PRIVATE GTest::gtest GTest::gmock)
  else()
    target_link_libraries(tkr_test_pch PRIVATE GTest::gtest_main GTest::gmock)
  endif()
  target_precompile_headers(tkr_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

function(tkr_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT TARGET tkr_test_pch)
    tkr_add_test_pch()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_precompile_headers(${name} REUSE_FROM tkr_test_pch)
  if(WIN32)
    target_link_libraries(${name} PRIVATE ${T_LIBS} tkr_win_test_main)
    add_test(NAME ${name} COMMAND ${TKR_GTEST_UNDER_WINE} $<TARGET_FILE:${name}> --gtest_color=no)
    if(T_ENV)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENV}")
    endif()
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
    include(GoogleTest)
    gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
endfunction()
