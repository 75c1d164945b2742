// The test programs' main: GoogleTest with a listener that, when a test that booted a machine
// fails, prints the command that replays it with the same seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"

namespace machine::testing {

uint64_t Seed(uint64_t fallback) {
    const char* text = std::getenv("PELLOR_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 0) : fallback;
}

namespace {

class SeedListener : public ::testing::EmptyTestEventListener {
public:
    explicit SeedListener(std::string program) : program_(std::move(program)) {}

    void OnTestStart(const ::testing::TestInfo&) override { machinesBefore_ = Scheduler::created(); }

    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!test.result()->Failed() || Scheduler::created() == machinesBefore_) return;
        std::printf("[   SEED   ] %s.%s ran its machine with seed %llu; replay: PELLOR_SEED=%llu %s --gtest_filter=%s.%s\n",
                    test.test_suite_name(), test.name(), static_cast<unsigned long long>(Scheduler::lastSeed()),
                    static_cast<unsigned long long>(Scheduler::lastSeed()), program_.c_str(), test.test_suite_name(),
                    test.name());
        std::fflush(stdout);
    }

private:
    std::string program_;
    uint64_t machinesBefore_ = 0;
};

}  // namespace
}  // namespace machine::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new machine::testing::SeedListener(argv[0]));
    return RUN_ALL_TESTS();
}
