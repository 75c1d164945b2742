#include "tools/common/svg_plot.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace tools {

namespace {

constexpr double kWidth = 960;
constexpr double kPanelHeight = 320;
constexpr double kTitleHeight = 40;
constexpr double kLeft = 80, kRight = 30, kTop = 36, kBottom = 52;  // margins of a panel's plot area

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

struct Axis {
    double low = 0, high = 1;
    bool log = false;
    double map(double v) const { return log ? std::log10(v) : v; }
    // 0..1 along the axis.
    double at(double v) const { return (map(v) - low) / (high - low); }
};

Axis Fit(const PlotPanel& panel, bool x) {
    Axis axis;
    axis.log = x ? panel.logX : panel.logY;
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const PlotSeries& s : panel.series)
        for (const auto& [px, py] : s.points) {
            const double v = x ? px : py;
            if (axis.log && !(v > 0)) continue;
            low = std::min(low, axis.map(v));
            high = std::max(high, axis.map(v));
        }
    if (!std::isfinite(low)) low = 0, high = 1;
    if (!x && !axis.log) low = std::min(low, 0.0);
    if (axis.log) low = std::floor(low), high = std::ceil(high);
    if (high <= low) high = low + 1;
    axis.low = low;
    axis.high = high;
    return axis;
}

std::string Number(double v) {
    char text[32];
    if (std::abs(v) >= 1e5 || (std::abs(v) < 1e-2 && v != 0)) std::snprintf(text, sizeof text, "%.0e", v);
    else std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

void WritePanel(std::FILE* out, const PlotPanel& panel, double top) {
    const Axis x = Fit(panel, true), y = Fit(panel, false);
    const double left = kLeft, right = kWidth - kRight, plot_top = top + kTop, plot_bottom = top + kPanelHeight - kBottom;
    auto px = [&](double v) { return left + x.at(v) * (right - left); };
    auto py = [&](double v) { return plot_bottom - y.at(v) * (plot_bottom - plot_top); };
    auto usable = [&](double vx, double vy) { return (!x.log || vx > 0) && (!y.log || vy > 0); };
    std::fprintf(out, "<text x=\"%g\" y=\"%g\" font-size=\"15\" font-weight=\"bold\">%s</text>\n", left, top + 22,
                 Escape(panel.title).c_str());
    std::fprintf(out, "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"none\" stroke=\"#444\"/>\n", left, plot_top,
                 right - left, plot_bottom - plot_top);
    // Ticks: every decade on a log axis (its range is whole decades), else five steps.
    auto ticks = [](const Axis& a) {
        const int steps = a.log ? static_cast<int>(a.high - a.low) : 5;
        std::vector<double> at;
        for (int i = 0; i <= steps; ++i) at.push_back(a.low + (a.high - a.low) * i / steps);
        return at;
    };
    for (double fx : ticks(x)) {
        const double sx = left + x.at(x.log ? std::pow(10, fx) : fx) * (right - left);
        std::fprintf(out, "<line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke=\"#ddd\"/>\n", sx, plot_top, sx, plot_bottom);
        std::fprintf(out, "<text x=\"%g\" y=\"%g\" font-size=\"11\" text-anchor=\"middle\">%s</text>\n", sx, plot_bottom + 16,
                     Number(x.log ? std::pow(10, fx) : fx).c_str());
    }
    for (double fy : ticks(y)) {
        const double sy = plot_bottom - y.at(y.log ? std::pow(10, fy) : fy) * (plot_bottom - plot_top);
        std::fprintf(out, "<line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke=\"#ddd\"/>\n", left, sy, right, sy);
        std::fprintf(out, "<text x=\"%g\" y=\"%g\" font-size=\"11\" text-anchor=\"end\">%s</text>\n", left - 6, sy + 4,
                     Number(y.log ? std::pow(10, fy) : fy).c_str());
    }
    std::fprintf(out, "<text x=\"%g\" y=\"%g\" font-size=\"12\" text-anchor=\"middle\">%s</text>\n", (left + right) / 2,
                 plot_bottom + 36, Escape(panel.xLabel).c_str());
    std::fprintf(out, "<text transform=\"translate(%g,%g) rotate(-90)\" font-size=\"12\" text-anchor=\"middle\">%s</text>\n",
                 left - 58, (plot_top + plot_bottom) / 2, Escape(panel.yLabel).c_str());
    double legend_y = plot_top + 16;
    for (const PlotSeries& s : panel.series) {
        if (s.stems) {
            const double base = y.log ? std::pow(10, y.low) : std::max(0.0, y.low);
            for (const auto& [vx, vy] : s.points)
                if (usable(vx, vy))
                    std::fprintf(out, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" stroke-width=\"1.5\"/>\n",
                                 px(vx), py(base), px(vx), py(vy), s.color.c_str());
        } else {
            std::fprintf(out, "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" points=\"", s.color.c_str());
            for (const auto& [vx, vy] : s.points)
                if (usable(vx, vy)) std::fprintf(out, "%.2f,%.2f ", px(vx), py(vy));
            std::fprintf(out, "\"/>\n");
        }
        std::fprintf(out, "<rect x=\"%g\" y=\"%g\" width=\"12\" height=\"3\" fill=\"%s\"/>\n", right - 400, legend_y - 5,
                     s.color.c_str());
        std::fprintf(out, "<text x=\"%g\" y=\"%g\" font-size=\"12\">%s</text>\n", right - 382, legend_y,
                     Escape(s.label).c_str());
        legend_y += 16;
    }
}

}  // namespace

bool WriteSvgPlot(const std::string& path, const std::string& title, const std::vector<PlotPanel>& panels, std::string* error) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const double height = kTitleHeight + kPanelHeight * static_cast<double>(panels.size());
    std::fprintf(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    std::fprintf(out, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\" "
                      "font-family=\"DejaVu Sans, sans-serif\">\n", kWidth, height, kWidth, height);
    std::fprintf(out, "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
    std::fprintf(out, "<text x=\"%g\" y=\"26\" font-size=\"18\" font-weight=\"bold\">%s</text>\n", kLeft, Escape(title).c_str());
    for (size_t i = 0; i < panels.size(); ++i) WritePanel(out, panels[i], kTitleHeight + kPanelHeight * static_cast<double>(i));
    std::fprintf(out, "</svg>\n");
    const bool ok = std::fflush(out) == 0 && std::ferror(out) == 0;
    if (std::fclose(out) != 0 || !ok) {
        *error = "writing " + path + " failed: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace tools
