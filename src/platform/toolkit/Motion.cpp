/*
 * Holds one reduced-motion flag for the whole program and walks an object tree so that the
 * transitions it reaches recheck their auto-play. SetReduced stores the flag before the walk
 * starts.
 */
#include "platform/toolkit/Motion.h"

#include "platform/engine/Engine.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/Transition.h"

namespace Toolkit {

namespace {
bool g_reduced = false;
bool g_teardownRegistered = false;
}  // namespace

bool Motion::reduced() {
    return g_reduced;
}

void Motion::SetReduced(bool reduced, GObject* root) {
    if (!g_teardownRegistered) {
        g_teardownRegistered = true;
        Platform::Engine::AtTeardown([] {
            // Clearing both flags lets the first SetReduced after a teardown register this handler
            // again.
            g_reduced = false;
            g_teardownRegistered = false;
        });
    }
    g_reduced = reduced;
    Apply(root);
}

void Motion::Apply(GObject* root) {
    if (!root) return;
    GComponent* com = root->asCom();
    if (!com) {
        // A loader is not a component itself, so the walk goes on in the one it shows, if any.
        if (GLoader* loader = root->asLoader()) com = loader->component();
        if (!com) return;
    }
    for (int i = 0; i < com->numTransitions(); ++i)
        com->GetTransitionAt(i)->RefreshAutoPlay(com->onStage());
    for (int i = 0; i < com->numChildren(); ++i)
        Apply(com->GetChildAt(i));
}

}  // namespace Toolkit
