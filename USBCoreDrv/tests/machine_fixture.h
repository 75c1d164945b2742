// A simulated PC with the core driver installed for the Pellor p3, a folder of its own for the
// registry, and rule violations failing the test. The seed comes from PELLOR_SEED when set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/pnp/driver.h"
#include "platform/pc/machine.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/debug.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/verifier.h"

namespace core {

inline constexpr char kPellorHardwareId[] = "USB\\VID_5A52&PID_0103";

inline uint64_t TestSeed(uint64_t fallback) { return machine::testing::Seed(fallback); }

class MachineFixture : public ::testing::Test {
protected:
    explicit MachineFixture(uint64_t seed = TestSeed(1))
        : folder_(std::filesystem::temp_directory_path() /
                  ("pellor-machine-" + std::to_string(getpid()) + "-" + std::to_string(seed))) {
        std::filesystem::remove_all(folder_);
        nt::SetVerifierHandler([seed](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed << "): " << text; });
        nt::ClearMachineLog();
        boot(seed);
    }
    ~MachineFixture() override {
        machine_.reset();
        nt::SetVerifierHandler(nullptr);
        std::filesystem::remove_all(folder_);
    }

    void boot(uint64_t seed) {
        machine_.reset();
        machine_ = std::make_unique<machine::Machine>(machine::MachineOptions{seed, false, folder_.string()});
        machine_->installDriver(kPellorHardwareId, "Pellorp3DRV", DriverEntry);
    }

    machine::Machine& machine() { return *machine_; }
    FdoExtension* fdo() {
        DEVICE_OBJECT* pdo = machine_->devicePdo();
        if (pdo == nullptr || pdo->AttachedDevice == nullptr) return nullptr;
        return static_cast<FdoExtension*>(pdo->AttachedDevice->DeviceExtension);
    }
    bool logged(const std::string& fragment) {
        for (const auto& line : nt::MachineLog())
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder_;
    std::unique_ptr<machine::Machine> machine_;
};

}  // namespace core
