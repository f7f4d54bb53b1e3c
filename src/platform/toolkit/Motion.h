#pragma once

namespace Toolkit {

class GObject;

// The player's choice of a calm screen: with reduced motion the transitions that auto-play
// forever (glows, pulses, wiggles) stay at rest. One-shot transitions still play.
class Motion {
  public:
    static bool reduced();
    // Sets the choice and applies it to the tree under `root` at once: its endless auto-play
    // transitions stop at their rest pose, or start again on the stage.
    static void SetReduced(bool reduced, GObject* root);
    static void Apply(GObject* root);
};

}  // namespace Toolkit
