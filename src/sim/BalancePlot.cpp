/*
 * Draws the runs as SVG text written straight to the stream. A first pass over the samples finds
 * the longest span and the largest gold exponent, since the axes must be fixed before anything is
 * drawn. Two stacked panels with the same time axis follow, then the legend. A run's index picks
 * its colour in both places, which ties a line to its name.
 */
#include "sim/BalancePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "sim/BalanceReport.h"

namespace Sim {

namespace {

constexpr const char* kColours[] = {"#d9480f", "#f08c00", "#1971c2", "#4dabf7",
                                    "#2f9e44", "#8ce99a", "#862e9c", "#495057"};
// Sizes in SVG units, which must fit kHeight together: the second panel runs from 50 + 290 + 80 =
// 420 to 710, and its axis title at 752 stays just inside 760.
constexpr double kLeft = 80, kRight = 200, kTop = 50, kPanelHeight = 290, kGap = 80;

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// A step between axis ticks that gives four to eight of them.
double TickStep(double range) {
    // Aims at six intervals, then rounds the step up to 1, 2, 5 or 10 times a power of ten: a
    // range of 24 gives raw 4, mag 1 and a step of 5. The range must be above zero for the
    // logarithm.
    const double raw = range / 6.0;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (raw <= f * mag) return f * mag;
    // Covers rounding in log10 or pow that leaves raw just above 10 * mag.
    return 10 * mag;
}

struct Panel {
    double top;
    double maxY;
    const char* label;
};

}  // namespace

void BalancePlot::WriteSvg(const std::vector<BalanceRun>& runs, std::ostream& out) {
    // Both maxima start at 1, so runs without samples or gold still get axes of non-zero length.
    int64_t span = 1;
    double maxGold = 1;
    for (const auto& run : runs) {
        span = std::max(span, run.span);
        for (const auto& s : run.samples)
            maxGold = std::max(maxGold, BalanceReport::Log10OfDecimal(s.gold));
    }
    // Hours up to two days, days beyond.
    const bool days = span > 2 * 86400;
    const double unit = days ? 86400.0 : 3600.0;
    const double maxX = static_cast<double>(span) / unit;
    const double width = kWidth - kLeft - kRight;
    // Takes seconds, while the tick loop below counts in hours or days.
    const auto x = [&](double t) { return kLeft + t / unit / maxX * width; };

    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" "
        << "font-family=\"Noto Sans, sans-serif\" font-size=\"14\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fffaf2\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"30\" font-size=\"18\" font-weight=\"bold\" "
        << "fill=\"#5c3b1e\">Mewvale balance: highest level and gold over "
        << BalanceReport::FormatDuration(span) << "</text>\n";

    // The level axis ends at a fixed 50; the gold axis rounds up to a multiple of five, so an
    // exponent of 12.3 gives 15.
    const Panel panels[] = {
        {kTop, 50, "highest cat level"},
        {kTop + kPanelHeight + kGap, std::ceil(maxGold / 5) * 5, "gold held (log10)"}};
    for (size_t p = 0; p < 2; ++p) {
        const Panel& panel = panels[p];
        const double bottom = panel.top + kPanelHeight;
        // SVG's y grows downwards, so values count up from the bottom edge: level 25 lies at 340 -
        // 145 = 195.
        const auto y = [&](double v) { return bottom - v / panel.maxY * kPanelHeight; };
        out << "<rect x=\"" << kLeft << "\" y=\"" << panel.top << "\" width=\"" << width
            << "\" height=\"" << kPanelHeight << "\" fill=\"#ffffff\" stroke=\"#b08968\"/>\n";
        const double yStep = TickStep(panel.maxY);
        // The tolerance keeps the last tick when repeated adding drifts slightly past the maximum.
        for (double v = 0; v <= panel.maxY + 1e-9; v += yStep) {
            out << "<line x1=\"" << kLeft << "\" x2=\"" << Num(kLeft + width) << "\" y1=\""
                << Num(y(v)) << "\" y2=\"" << Num(y(v)) << "\" stroke=\"#eee3d3\"/>\n"
                << "<text x=\"" << kLeft - 8 << "\" y=\"" << Num(y(v) + 5)
                << "\" text-anchor=\"end\" fill=\"#5c3b1e\">" << v << "</text>\n";
        }
        const double xStep = TickStep(maxX);
        for (double t = 0; t <= maxX + 1e-9; t += xStep) {
            const double px = kLeft + t / maxX * width;
            out << "<line x1=\"" << Num(px) << "\" x2=\"" << Num(px) << "\" y1=\"" << panel.top
                << "\" y2=\"" << bottom << "\" stroke=\"#eee3d3\"/>\n"
                << "<text x=\"" << Num(px) << "\" y=\"" << bottom + 20
                << "\" text-anchor=\"middle\" fill=\"#5c3b1e\">" << t << "</text>\n";
        }
        out << "<text x=\"" << Num(kLeft + width / 2) << "\" y=\"" << bottom + 42
            << "\" text-anchor=\"middle\" fill=\"#5c3b1e\">time (" << (days ? "days" : "hours")
            << ")</text>\n"
            << "<text transform=\"translate(24 " << Num(panel.top + kPanelHeight / 2)
            << ") rotate(-90)\" text-anchor=\"middle\" fill=\"#5c3b1e\">" << panel.label
            << "</text>\n";
        // A run that reached the last level early stops short of the right edge. The ninth run
        // starts over with the first colour.
        for (size_t r = 0; r < runs.size(); ++r) {
            out << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\""
                << kColours[r % std::size(kColours)] << "\" points=\"";
            for (const auto& s : runs[r].samples) {
                const double v = p == 0 ? s.level : BalanceReport::Log10OfDecimal(s.gold);
                out << Num(x(static_cast<double>(s.time))) << ',' << Num(y(v)) << ' ';
            }
            out << "\"/>\n";
        }
    }
    // The legend beside the panels.
    const double legendX = kWidth - kRight + 20;
    // Must use the same colour index as the polylines.
    for (size_t r = 0; r < runs.size(); ++r) {
        const double ly = kTop + 20 + static_cast<double>(r) * 26;
        out << "<line x1=\"" << legendX << "\" x2=\"" << legendX + 28 << "\" y1=\"" << ly - 5
            << "\" y2=\"" << ly - 5 << "\" stroke-width=\"3\" stroke=\""
            << kColours[r % std::size(kColours)] << "\"/>\n"
            << "<text x=\"" << legendX + 36 << "\" y=\"" << ly << "\" fill=\"#5c3b1e\">"
            << runs[r].profile << "</text>\n";
    }
    out << "</svg>\n";
}

}  // namespace Sim
