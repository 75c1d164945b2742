#include "tools/pellor-demo/demo_output.h"
#include "tools/pellor-demo/asio_host_demo.h"

#include <cstdio>

#include "tests/asio-host/host_session.h"
#include "tests/asio-host/measurements.h"

namespace demo {

namespace {

std::vector<AsioHostFigures> HostTheDriver(asio_tool::DeviceBench& bench) {
    std::vector<AsioHostFigures> figures;
    asio_host::AsioDriverEntry entry;
    if (!asio_tool::findDriver("", &entry)) {
        std::fprintf(demo::Narrative(), "  no ASIO driver is registered\n");
        return figures;
    }
    std::fprintf(demo::Narrative(), "\nAn ASIO host loads \"%s\" (%s) from %s\n", entry.description.c_str(), entry.clsid.c_str(), entry.libraryPath.c_str());
    // Each period changes the core's size, so its streams start afresh under the host.
    for (int period : {64, 256}) {
        asio_tool::HostOptions options;
        options.bufferFrames = period;
        std::string error;
        {
            asio_tool::HostSession host(options);
            if (!host.open(entry, &error) || !host.init(&error)) {
                std::fprintf(demo::Narrative(), "  the driver did not start: %s\n", error.c_str());
                return figures;
            }
            const asio_tool::RoundTrip trip = asio_tool::measureRoundTrip(bench, host, &error);
            const double ms = 1000.0 / host.capabilities().sampleRate;
            figures.push_back({period, trip.reportedInput + trip.reportedOutput, trip.measured, host.capabilities().sampleRate, 0, 0, 0});
            if (trip.measured < 0)
                std::fprintf(demo::Narrative(), "  period %d: no round trip measured: %s\n", period, error.c_str());
            else
                std::fprintf(demo::Narrative(), "  period %d: reported input %d + output %d = %d frames (%.2f ms); measured through a cable %lld frames (%.2f ms)\n",
                            period, trip.reportedInput, trip.reportedOutput, trip.reportedInput + trip.reportedOutput,
                            (trip.reportedInput + trip.reportedOutput) * ms, static_cast<long long>(trip.measured), static_cast<double>(trip.measured) * ms);
        }
        error.clear();  // the round trip's, told above
        asio_tool::HostSession host(options);
        if (!host.open(entry, &error) || !host.init(&error)) continue;
        const asio_tool::LoopCheck loop = asio_tool::loopRamp(bench, host, 100, 500, &error);
        if (!error.empty()) {
            std::fprintf(demo::Narrative(), "  period %d: no loop: %s\n", period, error.c_str());
            continue;
        }
        figures.back().loopPeriods = loop.periods;
        figures.back().loopRampSamples = loop.checked;
        figures.back().loopBreaks = loop.breaks;
        std::fprintf(demo::Narrative(), "  period %d: looped input 1 to output 1 for 0.5 s: %llu periods, %llu ramp samples at the output, %llu breaks\n",
                    period, static_cast<unsigned long long>(loop.periods), static_cast<unsigned long long>(loop.checked),
                    static_cast<unsigned long long>(loop.breaks));
    }
    return figures;
}

}  // namespace

std::vector<AsioHostFigures> RunAsioHost(ProgramPlace& place) {
    std::vector<AsioHostFigures> figures;
    place.run("asio host", [&] { figures = HostTheDriver(place.bench()); });
    return figures;
}

}  // namespace demo
