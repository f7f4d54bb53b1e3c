# Compiles one small file per probe with the include folders a source of each layer builds
# with (FLAGS, written by tests/CMakeLists.txt): a header of the layer's own must compile, a
# header of the layer above must not be found.
#
#   cmake -DFLAGS=<LayerProbeFlags.cmake> -DWORK_DIR=<scratch folder> -P ProbeLayers.cmake

include(${FLAGS})

# A header of each layer that stands on its own.
set(HEADER_platform platform/engine/Engine.h)
set(HEADER_toolkit platform/toolkit/GObject.h)
set(HEADER_framework framework/World.h)
set(HEADER_sdk sdk/AdPointId.h)
set(HEADER_shell shell/GameConst.h)
set(HEADER_economy economy/BigInt.h)
set(HEADER_game features/tasks/TaskPresenter.h)
set(HEADER_screens ui/MergeLayer.h)
set(HEADER_app app/ScopeTable.h)

file(MAKE_DIRECTORY ${WORK_DIR})

# Compiles `#include "<header>"` as a source of `layer`; the result and output into the
# variables named by `result` and `output`.
function(probe layer header result output)
  string(MAKE_C_IDENTIFIER "${layer}_${header}" name)
  set(source ${WORK_DIR}/${name}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  set(includes "")
  foreach(dir IN LISTS INCLUDES_${layer})
    list(APPEND includes "-I${dir}")
  endforeach()
  execute_process(COMMAND ${CXX} ${STD} -fsyntax-only ${includes} ${source}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

set(failures "")
set(previous "")
foreach(layer IN LISTS LAYERS)
  if(NOT DEFINED HEADER_${layer})
    string(APPEND failures "\n  layer ${layer} has no probe header")
    continue()
  endif()
  probe(${layer} ${HEADER_${layer}} code out)
  if(NOT code EQUAL 0)
    string(APPEND failures "\n  ${layer} cannot include its own ${HEADER_${layer}}:\n${out}")
  endif()
  if(previous)
    probe(${previous} ${HEADER_${layer}} code out)
    if(code EQUAL 0)
      string(APPEND failures "\n  ${previous} compiles an include of ${HEADER_${layer}} (${layer})")
    elseif(NOT out MATCHES "${HEADER_${layer}}: No such file|'${HEADER_${layer}}' file not found")
      string(APPEND failures "\n  ${previous} including ${HEADER_${layer}} failed otherwise:\n${out}")
    endif()
  endif()
  set(previous ${layer})
endforeach()

if(failures)
  message(FATAL_ERROR "Layer probes:${failures}")
endif()
list(LENGTH LAYERS count)
message("Layer probes: ${count} layers, each builds its own header and finds none of the layer above")
