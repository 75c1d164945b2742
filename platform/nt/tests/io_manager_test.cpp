#include <cstring>

#include "platform/nt/io_manager.h"
#include "platform/nt/pool.h"
#include "platform/nt/tests/nt_test_support.h"
#include "platform/nt/wdmsec.h"

namespace {

constexpr ULONG kSucceed = CTL_CODE(0x2A, 1, METHOD_BUFFERED, FILE_ANY_ACCESS);
constexpr ULONG kFail = CTL_CODE(0x2A, 2, METHOD_BUFFERED, FILE_ANY_ACCESS);
constexpr ULONG kOverstates = CTL_CODE(0x2A, 3, METHOD_BUFFERED, FILE_ANY_ACCESS);  // Information 8 too many
constexpr ULONG kNeedsRead = CTL_CODE(0x2A, 4, METHOD_BUFFERED, FILE_READ_ACCESS);
constexpr ULONG kNeedsWrite = CTL_CODE(0x2A, 5, METHOD_BUFFERED, FILE_WRITE_ACCESS);

// A driver that writes 0xEE over its whole output and answers by the control code.
struct EchoDriver {
    static inline int calls = 0;
    static inline std::vector<UCHAR> majors;
    static inline ACCESS_MASK createdWith = 0;  // what the last create said the open was granted

    static NTSTATUS Dispatch(DEVICE_OBJECT*, IRP* irp) {
        IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
        majors.push_back(stack->MajorFunction);
        if (stack->MajorFunction == IRP_MJ_CREATE)
            createdWith = stack->Parameters.Create.SecurityContext->AccessState->PreviouslyGrantedAccess;
        NTSTATUS status = STATUS_SUCCESS;
        ULONG_PTR information = 0;
        if (stack->MajorFunction == IRP_MJ_DEVICE_CONTROL) {
            ++calls;
            auto& p = stack->Parameters.DeviceIoControl;
            if (p.OutputBufferLength != 0) std::memset(irp->AssociatedIrp.SystemBuffer, 0xEE, p.OutputBufferLength);
            information = p.OutputBufferLength + (p.IoControlCode == kOverstates ? 8 : 0);
            status = p.IoControlCode == kFail ? STATUS_INVALID_PARAMETER : STATUS_SUCCESS;
        }
        irp->IoStatus.Status = status;
        irp->IoStatus.Information = information;
        IoCompleteRequest(irp, IO_NO_INCREMENT);
        return status;
    }
    static NTSTATUS Entry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
        for (UCHAR major : {IRP_MJ_CREATE, IRP_MJ_CLEANUP, IRP_MJ_CLOSE, IRP_MJ_DEVICE_CONTROL})
            driver->MajorFunction[major] = Dispatch;
        return STATUS_SUCCESS;
    }
};

class IoManagerTest : public KernelTest {
protected:
    IoManagerTest() {
        EchoDriver::calls = 0;
        EchoDriver::majors.clear();
        driver = nt::LoadDriver("echo", EchoDriver::Entry);
        IoCreateDevice(driver, 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &device);
    }
    ~IoManagerTest() override {
        // The device goes first, as it belongs to the driver unloaded next.
        IoDeleteDevice(device);
        nt::UnloadDriver(driver);
    }
    static uint64_t Address(const void* p) { return reinterpret_cast<uint64_t>(p); }

    nt::Process app{"app"};
    DRIVER_OBJECT* driver;
    DEVICE_OBJECT* device;
};

TEST_F(IoManagerTest, OutputIsCopiedBackOnlyWhenTheRequestSucceeds) {
    nt::ProcessScope in_app(app);
    HANDLE file;
    ASSERT_EQ(nt::OpenDevice(device, GENERIC_ALL, &file), STATUS_SUCCESS);
    unsigned char buffer[16];
    ULONG_PTR information;

    // A pattern other than the driver's 0xEE, so a byte copied back by mistake would show.
    std::memset(buffer, 0x11, sizeof buffer);
    EXPECT_EQ(nt::DeviceIoControl(file, kFail, Address(buffer), 16, Address(buffer), 16, &information),
              STATUS_INVALID_PARAMETER);
    // The driver had set 16, so this 0 comes from the I/O manager's handling of the failure.
    EXPECT_EQ(information, 0u);
    EXPECT_EQ(buffer[0], 0x11);
    EXPECT_EQ(buffer[15], 0x11);

    EXPECT_EQ(nt::DeviceIoControl(file, kSucceed, Address(buffer), 16, Address(buffer), 16, &information),
              STATUS_SUCCESS);
    EXPECT_EQ(information, 16u);
    EXPECT_EQ(buffer[15], 0xEE);
    EXPECT_EQ(nt::CloseHandle(file), STATUS_SUCCESS);
    // Closing the one handle reaches the driver as two requests, cleanup and then close.
    EXPECT_EQ(EchoDriver::majors, (std::vector<UCHAR>{IRP_MJ_CREATE, IRP_MJ_DEVICE_CONTROL, IRP_MJ_DEVICE_CONTROL,
                                                        IRP_MJ_CLEANUP, IRP_MJ_CLOSE}));
    EXPECT_TRUE(violations.empty());
}

// Windows copies back Information bytes as set: a driver that sets more than the caller's
// output would overrun the caller's buffer. The verifier stops it; nothing beyond is written.
TEST_F(IoManagerTest, InformationBeyondTheOutputIsAVerifierStop) {
    nt::ProcessScope in_app(app);
    HANDLE file;
    ASSERT_EQ(nt::OpenDevice(device, GENERIC_ALL, &file), STATUS_SUCCESS);
    // Eight bytes longer than the output length passed below: a copy of the claimed 24 bytes would
    // stay inside the array and show at buffer[16].
    unsigned char buffer[24];
    std::memset(buffer, 0x11, sizeof buffer);
    ULONG_PTR information;
    nt::DeviceIoControl(file, kOverstates, Address(buffer), 16, Address(buffer), 16, &information);
    EXPECT_TRUE(violated("beyond the 16 output bytes"));
    // The 16 bytes that do fit are still copied.
    EXPECT_EQ(buffer[15], 0xEE);
    EXPECT_EQ(buffer[16], 0x11);
    nt::CloseHandle(file);
}

// An IOCTL's access bits are checked against what the handle was granted, before any driver
// sees the request.
TEST_F(IoManagerTest, ControlCodesNeedTheAccessTheyName) {
    nt::ProcessScope in_app(app);
    // Each row gives the access asked for at open, then the results expected of kNeedsRead and
    // kNeedsWrite.
    const struct {
        ACCESS_MASK granted;
        NTSTATUS read, write;
    } cases[] = {
        {SYNCHRONIZE, STATUS_ACCESS_DENIED, STATUS_ACCESS_DENIED},
        {GENERIC_READ, STATUS_SUCCESS, STATUS_ACCESS_DENIED},
        {GENERIC_WRITE, STATUS_ACCESS_DENIED, STATUS_SUCCESS},
        {GENERIC_ALL, STATUS_SUCCESS, STATUS_SUCCESS},
    };
    for (const auto& c : cases) {
        HANDLE file;
        ASSERT_EQ(nt::OpenDevice(device, c.granted, &file), STATUS_SUCCESS);
        ULONG_PTR information;
        int calls = EchoDriver::calls;
        EXPECT_EQ(nt::DeviceIoControl(file, kNeedsRead, 0, 0, 0, 0, &information), c.read) << std::hex << c.granted;
        EXPECT_EQ(nt::DeviceIoControl(file, kNeedsWrite, 0, 0, 0, 0, &information), c.write) << std::hex << c.granted;
        // FILE_ANY_ACCESS names no right, so this request passes even on a handle opened with
        // SYNCHRONIZE alone.
        EXPECT_EQ(nt::DeviceIoControl(file, kSucceed, 0, 0, 0, 0, &information), STATUS_SUCCESS);
        // Denied requests must not be counted: GENERIC_READ gives 1 + 1 + 0 = 2 calls, SYNCHRONIZE
        // just 1 and GENERIC_ALL 3.
        EXPECT_EQ(EchoDriver::calls - calls, 1 + (c.read == STATUS_SUCCESS) + (c.write == STATUS_SUCCESS));
        nt::CloseHandle(file);
    }
}

TEST_F(IoManagerTest, BadUserAddressesFailWithAccessViolationAndChangeNothing) {
    nt::ProcessScope in_app(app);
    HANDLE file;
    ASSERT_EQ(nt::OpenDevice(device, GENERIC_ALL, &file), STATUS_SUCCESS);
    // Static and const so that it lies in memory the process can't write, with a first byte that
    // differs from 0xEE.
    static const unsigned char kReadOnly[16] = {1, 2, 3};
    unsigned char good[16] = {};
    void* kernel = ExAllocatePoolWithTag(NonPagedPoolNx, 16, 'nreK');
    ULONG_PTR information;
    struct Case {
        uint64_t input;
        uint64_t output;
        bool reaches_driver;
    };
    // Input is fetched before the driver runs and output is stored after it, so bad input means no
    // call and bad output means one, though both end in the same status. In the wrapping row, 16
    // bytes from 2^64 - 5 would end at address 11.
    const Case cases[] = {
        {0x10, Address(good), false},                  // unmapped input
        {Address(kernel), Address(good), false},       // kernel memory as input
        {~0ull - 4, Address(good), false},             // wraps
        {Address(good), Address(kReadOnly), true},     // read-only output
        {Address(good), Address(kernel), true},        // kernel memory as output
    };
    for (const Case& c : cases) {
        int calls_before = EchoDriver::calls;
        EXPECT_EQ(nt::DeviceIoControl(file, kSucceed, c.input, 16, c.output, 16, &information), STATUS_ACCESS_VIOLATION);
        EXPECT_EQ(EchoDriver::calls - calls_before, c.reaches_driver ? 1 : 0);
    }
    EXPECT_EQ(kReadOnly[0], 1);
    // The test never writes to this block; 0xA5 is what it expects a fresh allocation to hold, and
    // 0xEE here would mean the output had been copied into kernel memory.
    EXPECT_EQ(static_cast<unsigned char*>(kernel)[0], 0xA5);
    ExFreePool(kernel);
    nt::CloseHandle(file);
}

TEST_F(IoManagerTest, HandlesAreCheckedForTypeAndAccess) {
    nt::ProcessScope in_app(app);
    HANDLE event_handle;
    ASSERT_EQ(ZwCreateEvent(&event_handle, SYNCHRONIZE, nullptr, NotificationEvent, FALSE), STATUS_SUCCESS);
    HANDLE file;
    ASSERT_EQ(nt::OpenDevice(device, GENERIC_ALL, &file), STATUS_SUCCESS);
    PVOID object;
    // The handle is valid and no access is asked for, so only the type can be the reason to fail.
    EXPECT_EQ(ObReferenceObjectByHandle(file, 0, *ExEventObjectType, UserMode, &object, nullptr),
              STATUS_OBJECT_TYPE_MISMATCH);
    // The type matches here, but the handle was created with SYNCHRONIZE alone, which does not
    // cover changing the event's state.
    EXPECT_EQ(ObReferenceObjectByHandle(event_handle, EVENT_MODIFY_STATE, *ExEventObjectType, UserMode, &object, nullptr),
              STATUS_ACCESS_DENIED);
    // With no type and no access asked for, the unknown handle value is the only thing left to
    // refuse.
    EXPECT_EQ(ObReferenceObjectByHandle(reinterpret_cast<HANDLE>(0x999), 0, nullptr, UserMode, &object, nullptr),
              STATUS_INVALID_HANDLE);
    ASSERT_EQ(ObReferenceObjectByHandle(event_handle, SYNCHRONIZE, *ExEventObjectType, UserMode, &object, nullptr),
              STATUS_SUCCESS);
    // The reference outlives the handle.
    ZwClose(event_handle);
    // Access was checked when the handle was turned into a pointer. KeSetEvent works on the
    // pointer, so it succeeds although the handle had no EVENT_MODIFY_STATE.
    KeSetEvent(static_cast<KEVENT*>(object), IO_NO_INCREMENT, FALSE);
    EXPECT_EQ(KeReadStateEvent(static_cast<KEVENT*>(object)), 1);
    // Gives back the reference taken through the handle; the pointer must not be used after this.
    ObDereferenceObject(object);
    ULONG_PTR information;
    // The closed value must no longer resolve, even though the object itself stayed usable after
    // ZwClose.
    EXPECT_EQ(nt::DeviceIoControl(event_handle, kSucceed, 0, 0, 0, 0, &information), STATUS_INVALID_HANDLE);
    nt::CloseHandle(file);
}

// A device object created with a descriptor is opened only with the access it grants the
// caller's token; the driver's create sees what was granted, and the handle gets exactly that.
TEST_F(IoManagerTest, ADescriptorDecidesWhoOpensWithWhatAccess) {
    const char16_t sddl[] = u"D:P(A;;GA;;;SY)(A;;GA;;;BA)(A;;GRGW;;;IU)";
    UNICODE_STRING text{sizeof sddl - 2, sizeof sddl, const_cast<char16_t*>(sddl)};
    DEVICE_OBJECT* secured;
    ASSERT_EQ(IoCreateDeviceSecure(driver, 0, nullptr, FILE_DEVICE_UNKNOWN, FILE_AUTOGENERATED_DEVICE_NAME, FALSE, &text,
                                   nullptr, &secured),
              STATUS_SUCCESS);
    const struct {
        nt::Account account;
        ACCESS_MASK desired;
        NTSTATUS status;
        ACCESS_MASK granted;
    } cases[] = {
        {nt::Account::StandardUser, GENERIC_READ | GENERIC_WRITE, STATUS_SUCCESS, FILE_GENERIC_READ | FILE_GENERIC_WRITE},
        {nt::Account::StandardUser, GENERIC_ALL, STATUS_ACCESS_DENIED, 0},
        {nt::Account::StandardUser, MAXIMUM_ALLOWED, STATUS_SUCCESS, FILE_GENERIC_READ | FILE_GENERIC_WRITE},
        {nt::Account::Administrator, GENERIC_ALL, STATUS_SUCCESS, FILE_ALL_ACCESS},
        {nt::Account::System, MAXIMUM_ALLOWED, STATUS_SUCCESS, FILE_ALL_ACCESS},
        {nt::Account::LowIntegrity, GENERIC_READ, STATUS_SUCCESS, FILE_GENERIC_READ},
        {nt::Account::LowIntegrity, GENERIC_WRITE, STATUS_ACCESS_DENIED, 0},
        {nt::Account::LowIntegrity, MAXIMUM_ALLOWED, STATUS_SUCCESS, FILE_GENERIC_READ},
        {nt::Account::NetworkUser, GENERIC_READ, STATUS_ACCESS_DENIED, 0},
        {nt::Account::NetworkUser, MAXIMUM_ALLOWED, STATUS_ACCESS_DENIED, 0},
        {nt::Account::NetworkUser, 0, STATUS_SUCCESS, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.account) << " 0x" << std::hex << c.desired);
        nt::Process program("program", c.account);
        nt::ProcessScope in_program(program);
        int creates = static_cast<int>(EchoDriver::majors.size());
        HANDLE file = nullptr;
        EXPECT_EQ(nt::OpenDevice(secured, c.desired, &file), c.status);
        if (!NT_SUCCESS(c.status)) {
            EXPECT_EQ(static_cast<int>(EchoDriver::majors.size()), creates);  // the driver never saw it
            continue;
        }
        EXPECT_EQ(EchoDriver::createdWith, c.granted);
        PVOID object;
        OBJECT_HANDLE_INFORMATION information{};
        ASSERT_EQ(ObReferenceObjectByHandle(file, 0, *IoFileObjectType, UserMode, &object, &information), STATUS_SUCCESS);
        EXPECT_EQ(information.GrantedAccess, c.granted);
        ObDereferenceObject(object);
        nt::CloseHandle(file);
    }
    // Kernel-mode opens are not checked; the unsecured device lets everyone in.
    {
        nt::Process remote("remote", nt::Account::NetworkUser);
        nt::ProcessScope in_remote(remote);
        HANDLE file;
        EXPECT_EQ(nt::OpenDevice(device, GENERIC_ALL, &file), STATUS_SUCCESS);
        nt::CloseHandle(file);
    }
    IoDeleteDevice(secured);

    // A descriptor outside the subset, or an unnamed device, creates nothing.
    for (const char16_t* bad : {u"D:(A;;GA;;;SY)", u"D:P(A;;GA;;;XX)", u"D:P(D;;GA;;;WD)", u"D:P(A;;QQ;;;WD)", u"D:P(A;;GA;;;SY"}) {
        std::u16string copy(bad);
        UNICODE_STRING wrong{static_cast<USHORT>(copy.size() * 2), static_cast<USHORT>(copy.size() * 2), copy.data()};
        DEVICE_OBJECT* none = nullptr;
        EXPECT_EQ(IoCreateDeviceSecure(driver, 0, nullptr, FILE_DEVICE_UNKNOWN, FILE_AUTOGENERATED_DEVICE_NAME, FALSE, &wrong,
                                       nullptr, &none),
                  STATUS_INVALID_PARAMETER);
        EXPECT_EQ(none, nullptr);
    }
    DEVICE_OBJECT* unnamed = nullptr;
    EXPECT_EQ(IoCreateDeviceSecure(driver, 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &text, nullptr, &unnamed),
              STATUS_INVALID_PARAMETER);
}

}  // namespace
