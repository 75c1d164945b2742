// A machine with the drivers installed and the ASIO driver registered, and a host process on
// it; the test thread runs in that process. The seed comes from PELLOR_SEED when set and is
// printed with every failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/win32/machine_process.h"
#include "tests/asio-host/asio_machine.h"
#include "tests/asio-host/host_session.h"

namespace asio_test {

inline uint64_t TestSeed() {
    const char* text = std::getenv("PELLOR_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 14;
}

class AsioHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        seed_ = TestSeed();
        trace_ = std::make_unique<::testing::ScopedTrace>(__FILE__, __LINE__, "replay with PELLOR_SEED=" + std::to_string(seed_));
        machine_ = std::make_unique<asio_tool::AsioMachine>(asio_tool::MachineSetup{seed_, false, "", ""});
        process_ = std::make_unique<win32::UserProcess>("asio host");
        scope_ = std::make_unique<win32::UserProcess::Scope>(*process_);
    }
    void TearDown() override {
        scope_.reset();
        process_.reset();
        machine_.reset();
        trace_.reset();
    }

    asio_host::AsioDriverEntry Entry() {
        asio_host::AsioDriverEntry entry;
        EXPECT_TRUE(asio_tool::findDriver("", &entry));
        return entry;
    }

    // A session with the driver loaded and initialised.
    std::unique_ptr<asio_tool::HostSession> OpenHost(asio_tool::HostOptions options = {}) {
        auto host = std::make_unique<asio_tool::HostSession>(options);
        std::string error;
        EXPECT_TRUE(host->open(Entry(), &error)) << error;
        EXPECT_TRUE(host->init(&error)) << error;
        return host;
    }

    asio_tool::AsioMachine& machine() { return *machine_; }

    uint64_t seed_ = 0;
    std::unique_ptr<::testing::ScopedTrace> trace_;
    std::unique_ptr<asio_tool::AsioMachine> machine_;
    std::unique_ptr<win32::UserProcess> process_;
    std::unique_ptr<win32::UserProcess::Scope> scope_;
};

}  // namespace asio_test
