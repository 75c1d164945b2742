// Plots written by hand as SVG: panels stacked one above the other, each with its axes, ticks,
// labels and a legend, every series a polyline (or stems, for impulses and events).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tools {

struct PlotSeries {
    std::string label;
    std::string color;  // an SVG colour
    std::vector<std::pair<double, double>> points;  // x, y in the panel's units
    bool stems = false;  // a vertical line from the axis to each point instead of a polyline
};

struct PlotPanel {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<PlotSeries> series;
    bool logX = false;  // positive values only; others are left out
    bool logY = false;
};

// Writes `panels` under `title` into `path`; false with a sentence in *error when it cannot.
bool WriteSvgPlot(const std::string& path, const std::string& title, const std::vector<PlotPanel>& panels, std::string* error);

}  // namespace tools
