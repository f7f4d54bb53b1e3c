# The include graph of src/ against its layers (src/Layers.cmake).
#
#   cmake -P tools/layers/CheckLayers.cmake                 fails naming every upward include
#   cmake -DMODE=edges -P tools/layers/CheckLayers.cmake    lists the include edges between
#                                                           folders and between layers
#
# SOURCE_DIR (default: src/ of this checkout) is the tree to read; STAMP, when given, is
# written after a clean check so the build runs this only when a source changed. The compile
# already refuses an upward include from a source file; this also finds one in a header that
# only upper layers happen to include.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../../src" ABSOLUTE)
endif()
if(NOT DEFINED MODE)
  set(MODE check)
endif()
if(NOT DEFINED LAYERS_FILE)
  get_filename_component(LAYERS_FILE "${CMAKE_CURRENT_LIST_DIR}/../../src/Layers.cmake" ABSOLUTE)
endif()
include("${LAYERS_FILE}")

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT files)

set(problems "")
set(edges "")
foreach(file IN LISTS files)
  mewvale_layer_of("${file}" from)
  if(from STREQUAL "")
    string(APPEND problems "\n  src/${file} belongs to no layer (src/Layers.cmake)")
    continue()
  endif()
  list(FIND MEWVALE_LAYERS ${from} fromIndex)
  get_filename_component(fromDir "${file}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    # Quoted includes are found next to the including file first, then from src/.
    if(EXISTS "${SOURCE_DIR}/${fromDir}/${target}" AND NOT IS_DIRECTORY
                                                        "${SOURCE_DIR}/${fromDir}/${target}")
      set(target "${fromDir}/${target}")
    elseif(NOT EXISTS "${SOURCE_DIR}/${target}" OR IS_DIRECTORY "${SOURCE_DIR}/${target}")
      continue()  # generated or outside src/
    endif()
    mewvale_layer_of("${target}" to)
    if(to STREQUAL "")
      continue()  # reported as a file of its own
    endif()
    list(FIND MEWVALE_LAYERS ${to} toIndex)
    if(toIndex GREATER fromIndex)
      string(APPEND problems
             "\n  src/${file} (${from}) includes ${target} of ${to}, a layer above it")
    endif()
    get_filename_component(toDir "${target}" DIRECTORY)
    if(NOT toDir STREQUAL fromDir)
      list(APPEND edges "${fromDir} -> ${toDir}")
    endif()
    if(NOT to STREQUAL from)
      list(APPEND edges "[${from}] -> [${to}]")
    endif()
  endforeach()
endforeach()

if(MODE STREQUAL "edges")
  list(SORT edges)
  set(counted "")
  while(edges)
    list(GET edges 0 edge)
    list(LENGTH edges before)
    list(REMOVE_ITEM edges "${edge}")
    list(LENGTH edges after)
    math(EXPR count "${before} - ${after}")
    string(APPEND counted "${edge}  (${count})\n")
  endwhile()
  message("${counted}")
endif()

if(problems)
  message(FATAL_ERROR "Includes against the layers of src/Layers.cmake:${problems}")
endif()
if(DEFINED STAMP)
  file(WRITE "${STAMP}" "")
endif()
