/*
 * Holds the single game link in use, creating the default one on first access and dropping it when
 * the world is destroyed.
 */
#include "sweepstakes/com/SwGameLink.h"

#include "framework/World.h"
#include "sweepstakes/com/SwDefaultGameLink.h"

namespace Real::com {
namespace {

std::unique_ptr<SwGameLink> g_link;

void Reset() {
    g_link.reset();
}

}  // namespace

SwGameLink& SwGameLink::Current() {
    if (!g_link) Install(nullptr);
    return *g_link;
}

void SwGameLink::Install(std::unique_ptr<SwGameLink> link) {
    // Swapping a live link reuses the teardown hook registered with the first one.
    const bool registered = g_link != nullptr;
    g_link = link ? std::move(link) : std::make_unique<SwDefaultGameLink>();
    if (!registered) Master::World::AtDestroy(&Reset);
}

}  // namespace Real::com
