#pragma once

#include <iosfwd>
#include <vector>

#include "sim/BalanceRun.h"

namespace Sim {

// The simulation as an SVG picture: the highest level and log10 of the gold held over time,
// one line per profile, with axis labels and a legend.
class BalancePlot {
  public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 760;

    static void WriteSvg(const std::vector<BalanceRun>& runs, std::ostream& out);
};

}  // namespace Sim
