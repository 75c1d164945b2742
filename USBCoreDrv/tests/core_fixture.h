// A machine with the core driver loaded on a device object, a started core object, and an
// application process that has the device open. Rule violations fail the test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/pnp/driver.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/root_bus.h"
#include "platform/nt/verifier.h"
#include "shared/control_message.h"

namespace core {

struct Reply {
    NTSTATUS status;
    ULONG_PTR information;
};

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        nt::SetVerifierHandler([](const std::string& text) { ADD_FAILURE() << "verifier: " << text; });
        pdo = nt::CreateRootPdo("USB device");
        driver = nt::LoadDriver("Pellorp3DRV", DriverEntry);
        IoCreateDevice(driver, sizeof(FdoExtension), nullptr, FILE_DEVICE_UNKNOWN, FILE_DEVICE_SECURE_OPEN, FALSE, &fdo);
        InitializeFdoExtension(fdo, IoAttachDeviceToDeviceStack(fdo, pdo), pdo);
        ext = static_cast<FdoExtension*>(fdo->DeviceExtension);
        EXPECT_EQ(CreateCoreObject(ext, &ext->core), STATUS_SUCCESS);
        ext->pnpState = PNP_STARTED;
        nt::ProcessScope in_app(app);
        EXPECT_EQ(nt::OpenDevice(fdo, GENERIC_ALL, &handle), STATUS_SUCCESS);
    }

    ~CoreFixture() override {
        {
            nt::ProcessScope in_app(app);
            nt::CloseHandle(handle);
        }
        if (ext->core != nullptr) DestroyCoreObject(ext->core);
        IoDetachDevice(pdo);
        IoDeleteDevice(fdo);
        nt::DeleteRootPdo(pdo);
        nt::UnloadDriver(driver);
        nt::SetVerifierHandler(nullptr);
    }

    // Sends the message as the application does; `message` is updated as the caller's buffer.
    Reply send(pellor::ControlMessage& message, ULONG input_bytes = 128, ULONG output_bytes = 128,
               ULONG code = pellor::IOCTL_CORE_MESSAGE) {
        nt::ProcessScope in_app(app);
        Reply reply{};
        auto address = reinterpret_cast<uint64_t>(&message);
        reply.status = nt::DeviceIoControl(handle, code, address, input_bytes, address, output_bytes, &reply.information);
        return reply;
    }

    // A state command with the state after the message, as the device access library sends it;
    // `state` is updated from the reply.
    Reply sendState(uint32_t command, pellor::MixerState* state) {
        pellor::StateMessage block{pellor::ControlMessage::make(pellor::GROUP_MIXER, command), *state};
        Reply reply = send(block.message, sizeof block, sizeof block);
        if (NT_SUCCESS(reply.status)) *state = block.state;
        return reply;
    }

    machine::SimulatedScheduler sim{machine::testing::Seed(2024)};
    nt::Process app{"app"};
    DRIVER_OBJECT* driver;
    DEVICE_OBJECT* pdo;
    DEVICE_OBJECT* fdo;
    FdoExtension* ext;
    HANDLE handle = nullptr;
};

}  // namespace core
