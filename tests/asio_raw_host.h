// A host of our own on the raw IASIO interface, as third-party hosts drive a driver: the library
// loaded through its registration, objects made by its class factory, plain callback functions.
// Up to kSlots driver objects live at once, each with its own callbacks and counts (a host's
// callbacks are plain functions, so each slot has its own set). The machine is booted here with
// a chosen seed and number of modelled processors; the test thread runs in the host's process.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/asio/asio_registry.h"
#include "platform/asio/com.h"
#include "platform/asio/driver_loader.h"
#include "platform/machine/testing/seed.h"
#include "platform/win32/machine_process.h"
#include "system/pellor_system.h"
#include "tests/asio-host/asio_machine.h"

namespace raw_host {

// {90FF1FE9-EB34-413A-AC9E-0A173D1A2145}
inline constexpr CLSID kDriverClass = {0x90FF1FE9, 0xEB34, 0x413A, {0xAC, 0x9E, 0x0A, 0x17, 0x3D, 0x1A, 0x21, 0x45}};
inline constexpr int kSlots = 3;

// What one object's callbacks saw, and how they answer.
struct Calls {
    std::atomic<uint64_t> periods{0};        // bufferSwitch and bufferSwitchTimeInfo
    std::atomic<uint64_t> timeInfoPeriods{0};
    std::atomic<uint64_t> resets{0};
    std::atomic<uint64_t> rateChanges{0};
    std::atomic<int64_t> firstPosition{-1};  // the time record's (or getSamplePosition's) first sample position
    std::atomic<int64_t> lastPosition{-1};
    AsioLong timeInfoAnswer = 0;  // to kAsioSupportsTimeInfo
    IASIO* driver = nullptr;      // asked for the position inside bufferSwitch
    std::function<void(AsioLong index)> onSwitch;       // runs inside the callback
    std::function<void(AsioLong selector)> onMessage;   // runs inside asioMessage

    void reset() {
        periods = timeInfoPeriods = resets = rateChanges = 0;
        firstPosition = lastPosition = -1;
        timeInfoAnswer = 0;
        driver = nullptr;
        onSwitch = nullptr;
        onMessage = nullptr;
    }
};

inline Calls g_calls[kSlots];

inline void NotePosition(Calls& calls, int64_t position) {
    int64_t unset = -1;
    calls.firstPosition.compare_exchange_strong(unset, position);
    calls.lastPosition = position;
}

template <int Slot>
struct SlotCallbacks {
    static void bufferSwitch(AsioLong index, ASIOBool) {
        Calls& calls = g_calls[Slot];
        ASIOSamples position{};
        ASIOTimeStamp stamp{};
        if (calls.driver != nullptr && calls.driver->getSamplePosition(&position, &stamp) == ASE_OK)
            NotePosition(calls, (static_cast<int64_t>(position.hi) << 32) | position.lo);
        calls.periods.fetch_add(1);
        if (calls.onSwitch) calls.onSwitch(index);
    }
    static ASIOTime* bufferSwitchTimeInfo(ASIOTime* time, AsioLong index, ASIOBool) {
        Calls& calls = g_calls[Slot];
        const ASIOSamples& position = time->timeInfo.samplePosition;
        NotePosition(calls, (static_cast<int64_t>(position.hi) << 32) | position.lo);
        calls.timeInfoPeriods.fetch_add(1);
        calls.periods.fetch_add(1);
        if (calls.onSwitch) calls.onSwitch(index);
        return nullptr;
    }
    static void sampleRateDidChange(ASIOSampleRate) { g_calls[Slot].rateChanges.fetch_add(1); }
    static AsioLong asioMessage(AsioLong selector, AsioLong value, void*, double*) {
        Calls& calls = g_calls[Slot];
        if (calls.onMessage) calls.onMessage(selector);
        switch (selector) {
            case kAsioSelectorSupported: return value == kAsioResetRequest || value == kAsioSupportsTimeInfo ? 1 : 0;
            case kAsioEngineVersion: return 2;
            case kAsioResetRequest: calls.resets.fetch_add(1); return 1;
            case kAsioSupportsTimeInfo: return calls.timeInfoAnswer;
            default: return 0;
        }
    }
    static inline ASIOCallbacks table{bufferSwitch, sampleRateDidChange, asioMessage, bufferSwitchTimeInfo};
};

inline ASIOCallbacks* CallbacksFor(int slot) {
    static ASIOCallbacks* const tables[kSlots] = {&SlotCallbacks<0>::table, &SlotCallbacks<1>::table, &SlotCallbacks<2>::table};
    return tables[slot];
}

inline std::string ErrorText(IASIO* driver) {
    char text[kAsioErrorMessageBytes] = {};
    driver->getErrorMessage(text);
    return text;
}

// Buffers for `inputs` inputs and `outputs` outputs from channel 0 on, with the slot's callbacks.
inline ASIOError CreateBuffers(IASIO* driver, int slot, int inputs, int outputs, AsioLong frames,
                               std::vector<ASIOBufferInfo>* infos) {
    infos->clear();
    for (int i = 0; i < inputs; ++i) infos->push_back({ASIOTrue, i, {}});
    for (int i = 0; i < outputs; ++i) infos->push_back({ASIOFalse, i, {}});
    return driver->createBuffers(infos->data(), static_cast<AsioLong>(infos->size()), frames, CallbacksFor(slot));
}

// The panel's side of the command pipe, as a client should write it: open; while every instance
// is busy, wait for one (WaitNamedPipe) and open again. 0, or the Win32 error that stopped it.
inline DWORD SendPipeRecord(const char* text, DWORD bytes = 20) {
    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && pipe == INVALID_HANDLE_VALUE; ++attempt) {
        pipe = CreateFileA("\\\\.\\pipe\\Pellorp3Pipe666", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (pipe == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_PIPE_BUSY || !WaitNamedPipeA("\\\\.\\pipe\\Pellorp3Pipe666", NMPWAIT_USE_DEFAULT_WAIT)))
            return GetLastError();
    }
    if (pipe == INVALID_HANDLE_VALUE) return ERROR_PIPE_BUSY;
    char record[20] = {};
    std::strncpy(record, text, sizeof(record) - 1);
    DWORD written = 0;
    const DWORD result = WriteFile(pipe, record, bytes, &written, nullptr) ? 0 : GetLastError();
    CloseHandle(pipe);
    return result;
}

struct MachineChoice {
    uint64_t seed = machine::testing::Seed(14);
    unsigned processors = machine::StressProcessors();  // controlled concurrency on so many processors; 0 off
};

class RawHostTest : public ::testing::Test {
public:
    pellor::PellorSystem& system() { return *system_; }

protected:
    void SetUp() override { Boot({}); }
    void TearDown() override { Shutdown(); }

    void Boot(MachineChoice choice) {
        Shutdown();
        for (Calls& calls : g_calls) calls.reset();
        choice_ = choice;
        trace_ = std::make_unique<::testing::ScopedTrace>(
            __FILE__, __LINE__, "seed " + std::to_string(choice.seed) + ", " + std::to_string(choice.processors) + " processors");
        pellor::SystemOptions options;
        options.seed = choice.seed;
        options.processors = choice.processors;
        system_ = std::make_unique<pellor::PellorSystem>(options);
        registration_ = std::make_unique<asio_tool::AsioMachine>(system_->machine());
        system_->plug();
        process_ = std::make_unique<win32::UserProcess>("raw host");
        scope_ = std::make_unique<win32::UserProcess::Scope>(*process_);
        LoadLibrary();
    }
    void Shutdown() {
        library_.reset();
        scope_.reset();
        process_.reset();
        registration_.reset();
        system_.reset();
        trace_.reset();
    }
    void LoadLibrary() {
        const std::vector<asio_host::AsioDriverEntry> drivers = asio_host::FindAsioDrivers();
        ASSERT_EQ(drivers.size(), 1u);
        std::string error;
        library_ = asio_host::DriverLibrary::load(drivers[0].libraryPath, &error);
        ASSERT_NE(library_, nullptr) << error;
    }
    IASIO* Create() {
        IASIO* driver = nullptr;
        EXPECT_EQ(library_->createDriver(kDriverClass, &driver), S_OK);
        return driver;
    }
    void RunFor(int64_t ms) { system_->runFor(machine::Milliseconds(ms)); }
    win32::UserProcess& process() { return *process_; }

    MachineChoice choice_;
    std::unique_ptr<::testing::ScopedTrace> trace_;
    std::unique_ptr<pellor::PellorSystem> system_;
    std::unique_ptr<asio_tool::AsioMachine> registration_;
    std::unique_ptr<win32::UserProcess> process_;
    std::unique_ptr<win32::UserProcess::Scope> scope_;
    std::unique_ptr<asio_host::DriverLibrary> library_;
};

}  // namespace raw_host
