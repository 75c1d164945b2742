// A simulated machine for kernel-service tests, with rule violations recorded instead of
// stopping the run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/verifier.h"

class KernelTest : public ::testing::Test {
protected:
    KernelTest() {
        // The old handler is kept and put back in the destructor, because this one captures the
        // fixture and must not outlive it.
        previous_ = nt::SetVerifierHandler([this](const std::string& text) { violations.push_back(text); });
    }
    ~KernelTest() override { nt::SetVerifierHandler(previous_); }

    // Matches any part of any recorded message, so tests do not depend on full wording or order.
    bool violated(const std::string& fragment) const {
        for (const auto& v : violations)
            if (v.find(fragment) != std::string::npos) return true;
        return false;
    }

    // The fixed seed is meant to give the same schedule on every run.
    machine::SimulatedScheduler sim{machine::testing::Seed(12345)};
    std::vector<std::string> violations;

private:
    nt::VerifierHandler previous_;
};
