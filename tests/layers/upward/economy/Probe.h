#pragma once

// An economy header, included from below by framework/Probe.h.
struct Probe {};
