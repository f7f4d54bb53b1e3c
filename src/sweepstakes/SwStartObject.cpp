#include "sweepstakes/SwStartObject.h"

#include "sweepstakes/SwMgr.h"

namespace Real {

SwStartObject::SwStartObject() {
    SwMgr::instance().CheckInit();
}

SwStartObject::~SwStartObject() {
    // At the world's teardown the module may already be gone; it must not be made again.
    if (SwMgr::HasInstance()) SwMgr::instance().OnDestroy();
}

void SwStartObject::Update() {
    if (SwMgr::HasInstance()) SwMgr::instance().Update();
}

}  // namespace Real
