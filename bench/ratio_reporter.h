// A console reporter that also prints ratios of benchmarks run side by side in one program: each
// ratio is one benchmark's processor time over another's. Processor time, not wall time: on a
// machine shared with other work, wall time also counts the time the process waited for a
// processor. With repetitions the medians are taken.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Ratio {
    std::string label;     // printed as "<label>: <ratio>"
    std::string work;      // benchmark names, as reported (with their arguments: "Name/32")
    std::string baseline;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

    // Processor time per iteration of the benchmark called `name` (ns); -1 when it did not run.
    double cpuNs(const std::string& name) const {
        auto found = ns_.find(name);
        return found != ns_.end() ? found->second : -1;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            if (run.error_occurred) continue;
            ns_[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : ratios_) {
            const double work = cpuNs(ratio.work), baseline = cpuNs(ratio.baseline);
            if (work > 0 && baseline > 0) std::printf("%s: %.2f\n", ratio.label.c_str(), work / baseline);
        }
    }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> ns_;
};

}  // namespace bench
