# Every include of another folder's header is matched by a link to one of
# that folder's targets, and every link to another folder by an include of
# it, so the dependencies CMake sees are the ones the code has. Checked at
# configure time for each folder of the product that this build adds; the
# tests, benchmarks and fuzz targets are not part of it.
#
# A folder's links are those of all targets it defines; folders that define
# no target (art/, whose pictures the program's resource script includes)
# are not checked against. Files in a folder's subfolders count as the
# folder's own.
#
# Beyond agreeing with each other, the links point one way: each folder may
# reach only the folders the table below allows, so a wrong-way include fails
# here even when its link was added to match it.
set(TKR_ALLOWED_DEPENDENCIES
  "app: ui platform device i18n"
  "ui: platform provision report config device i18n block"
  "cli: provision report config device i18n sim block"
  "tools: device block"
  "provision: config device i18n block"
  "report: provision config i18n block"
  "config: i18n block"
  "sim: device i18n block"
  "device: i18n block"
  "i18n: block"
  "platform:"
  "block:")

function(tkr_allowed_for folder out)
  set(allowed "-")  # no entry: nothing is known about this folder
  foreach(entry ${TKR_ALLOWED_DEPENDENCIES})
    if(entry MATCHES "^${folder}:(.*)$")
      string(STRIP "${CMAKE_MATCH_1}" rest)
      string(REPLACE " " ";" allowed "${rest}")
    endif()
  endforeach()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

function(tkr_folder_of_target target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  string(REGEX REPLACE "/.*" "" folder "${rel}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(tkr_check_include_links)
  set(skipped tests bench fuzz)
  get_directory_property(dirs DIRECTORY ${CMAKE_SOURCE_DIR} SUBDIRECTORIES)
  set(folders_with_targets)
  foreach(dir ${dirs})
    get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
    if(targets)
      list(APPEND folders_with_targets ${folder})
    endif()
  endforeach()

  set(faults)
  foreach(dir ${dirs})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
    if(folder IN_LIST skipped OR folder MATCHES "^\\.\\.")  # GoogleTest's sources
      continue()
    endif()
    get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
    set(linked)
    foreach(target ${targets})
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(libs ${target} ${property})
        foreach(lib ${libs})
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
          if(TARGET ${lib})
            tkr_folder_of_target(${lib} lib_folder)
            list(APPEND linked ${lib_folder})
          endif()
        endforeach()
      endforeach()
    endforeach()

    set(included)
    file(GLOB_RECURSE files LIST_DIRECTORIES false ${dir}/*.h ${dir}/*.cpp ${dir}/*.c ${dir}/*.rc ${dir}/*.inc)
    foreach(file ${files})
      file(STRINGS ${file} includes REGEX "^#include \"[a-z0-9_]+/")
      foreach(line ${includes})
        string(REGEX REPLACE "^#include \"([a-z0-9_]+)/.*" "\\1" used "${line}")
        list(APPEND included ${used})
        if(NOT used STREQUAL folder AND used IN_LIST folders_with_targets AND NOT used IN_LIST linked)
          file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${file})
          list(APPEND faults "  ${rel} includes ${used}/ but no target of ${folder}/ links one of ${used}/")
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES linked)
    tkr_allowed_for(${folder} allowed)
    if(allowed STREQUAL "-")
      list(APPEND faults "  ${folder}/ has no entry in the table of allowed dependencies")
    endif()
    foreach(used ${linked})
      if(NOT used STREQUAL folder AND used IN_LIST folders_with_targets AND NOT used IN_LIST allowed)
        list(APPEND faults "  ${folder}/ depends on ${used}/, which the one-way direction does not allow")
      endif()
    endforeach()
    foreach(used ${linked})
      if(NOT used STREQUAL folder AND used IN_LIST folders_with_targets AND NOT used IN_LIST included)
        list(APPEND faults "  ${folder}/ links a target of ${used}/ but includes nothing of it")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Dependencies across folders are wrong:\n${text}")
  endif()
endfunction()
