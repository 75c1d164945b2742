// The product's machine (system/) with the core driver installed for the Pellor p3, a folder of
// its own for the registry, and rule violations failing the test. The seed comes from
// PELLOR_SEED when set. The endpoint driver is left to the tests that want it. fdo() is for the
// core's own tests only: everything else reaches the core as a program does.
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
#include "system/pellor_system.h"

namespace core {

inline constexpr const char* kPellorHardwareId = pellor::kCoreHardwareId;

inline uint64_t TestSeed(uint64_t fallback) { return machine::testing::Seed(fallback); }

class MachineFixture : public ::testing::Test {
protected:
    explicit MachineFixture(uint64_t seed = TestSeed(1))
        : folder_(std::filesystem::temp_directory_path() /
                  ("pellor-machine-" + std::to_string(getpid()) + "-" + std::to_string(seed))) {
        std::filesystem::remove_all(folder_);
        nt::ClearMachineLog();
        boot(seed);
    }
    ~MachineFixture() override {
        system_.reset();
        std::filesystem::remove_all(folder_);
    }

    void boot(uint64_t seed, size_t devices = 1) {
        system_.reset();
        system_ = std::make_unique<pellor::PellorSystem>(pellor::SystemOptions{
            seed, false, folder_.string(), devices, false,
            [seed](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed << "): " << text; }});
    }

    pc::Machine& machine() { return system_->machine(); }
    FdoExtension* fdo(size_t port = 0) {
        DEVICE_OBJECT* pdo = machine().devicePdo(port);
        if (pdo == nullptr || pdo->AttachedDevice == nullptr) return nullptr;
        return static_cast<FdoExtension*>(pdo->AttachedDevice->DeviceExtension);
    }
    bool logged(const std::string& fragment) {
        for (const auto& line : nt::MachineLog())
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder_;
    std::unique_ptr<pellor::PellorSystem> system_;
};

}  // namespace core
