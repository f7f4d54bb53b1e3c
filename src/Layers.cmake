# The layers of the game, bottom to top, and which files of src/ belong to each. Read by
# src/CMakeLists.txt (one library per layer) and by tools/layers/CheckLayers.cmake (the include
# graph check); docs/architecture.md draws the graph.
#
# A file of a layer may include headers of its own layer and of the layers below it, never of
# a layer above.

set(MEWVALE_LAYERS platform toolkit framework sdk shell economy game screens app)

# <layer> <pattern>: a file belongs to the layer of the first pattern its path (relative to
# src/) matches. Specific patterns stand before the general ones of their folder.
set(MEWVALE_LAYER_RULES
  toolkit   "^platform/toolkit/"
  platform  "^platform/"
  framework "^framework/"
  # The game's gateway to the SDK, its statistics and its adverts stand on the economy.
  game      "^sdk/(GameTagHelper|GameStatisticsHelper|AdPresenter)\\."
  sdk       "^sdk/"
  screens   "^shell/Loading"
  game      "^shell/(AudioConfig|BgMusicPlayer|GameEconomyLinks|GameModules)\\."
  shell     "^shell/"
  shell     "^economy/records/"
  economy   "^economy/"
  screens   "^features/.*(Dialog|Node)\\.(h|cpp)$"
  screens   "^features/ufo/Ufo\\.(h|cpp)$"
  game      "^features/"
  screens   "^sweepstakes/reward/"
  screens   "^sweepstakes/ui/"
  game      "^sweepstakes/"
  # The balance simulator plays the model without views.
  game      "^sim/"
  screens   "^ui/"
  app       "^app/"
)

# The layer of `path` (relative to src/) into `out`; empty when no rule takes it.
function(mewvale_layer_of path out)
  set(rules ${MEWVALE_LAYER_RULES})
  while(rules)
    list(POP_FRONT rules layer pattern)
    if(path MATCHES "${pattern}")
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()
