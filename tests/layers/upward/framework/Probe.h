#pragma once

// A framework header that reaches up into the economy: the include graph check must refuse it.
#include "economy/Probe.h"
