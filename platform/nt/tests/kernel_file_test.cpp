// Files opened from kernel mode: a create relative to an open file, METHOD_NEITHER device control,
// and interface-change notices for kernel components.
#include <cstring>
#include <string>
#include <vector>

#include "platform/nt/device_interface.h"
#include "platform/nt/io_file.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp_notify.h"
#include "platform/nt/tests/nt_test_support.h"

namespace {

// The transfer method sits in the lowest two bits of a control code: this one comes to 0x2A0007,
// ending in 3 for METHOD_NEITHER, and the next to 0x2A0008, ending in 0 for METHOD_BUFFERED.
constexpr ULONG kNeither = CTL_CODE(0x2A, 1, METHOD_NEITHER, FILE_ANY_ACCESS);
constexpr ULONG kBuffered = CTL_CODE(0x2A, 2, METHOD_BUFFERED, FILE_ANY_ACCESS);

// Records what each request carried; a device control answers with the first input byte.
struct RecordingDriver {
    // The name is a copy, so it outlives the file object. The pointers are kept to be compared,
    // even after the objects have closed, and must not be followed then.
    struct Seen {
        UCHAR major;
        FILE_OBJECT* file;
        FILE_OBJECT* related;
        std::u16string name;
        PVOID input;
        PVOID output;
        KPROCESSOR_MODE mode;
    };
    // Static because Dispatch has no other way to reach the test. The fixture empties it before
    // each test.
    static inline std::vector<Seen> seen;

    static NTSTATUS Dispatch(DEVICE_OBJECT*, IRP* irp) {
        IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
        FILE_OBJECT* file = stack->FileObject;
        // Parameters is a union, so these fields mean something for a device control alone; the
        // code below checks that before using them.
        auto& p = stack->Parameters.DeviceIoControl;
        bool control = stack->MajorFunction == IRP_MJ_DEVICE_CONTROL;
        // Recorded before the request completes, since the IRP may be gone afterwards.
        // FileName.Length counts bytes, so it is divided by the size of a WCHAR to get characters.
        seen.push_back({stack->MajorFunction, file, file->RelatedFileObject,
                        std::u16string(file->FileName.Buffer, file->FileName.Length / sizeof(WCHAR)),
                        control ? p.Type3InputBuffer : nullptr, control ? irp->UserBuffer : nullptr, irp->RequestorMode});
        ULONG_PTR information = 0;
        if (control && p.OutputBufferLength != 0) {
            // METHOD_NEITHER has no system buffer, so the byte goes straight from the caller's
            // input to the caller's output.
            std::memcpy(irp->UserBuffer, p.Type3InputBuffer, 1);
            information = 1;
        }
        irp->IoStatus.Status = STATUS_SUCCESS;
        irp->IoStatus.Information = information;
        IoCompleteRequest(irp, IO_NO_INCREMENT);
        return STATUS_SUCCESS;
    }
    static NTSTATUS Entry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
        // Cleanup and close are recorded as well, which lets a test check the order in which files
        // go away.
        for (UCHAR major : {IRP_MJ_CREATE, IRP_MJ_CLEANUP, IRP_MJ_CLOSE, IRP_MJ_DEVICE_CONTROL})
            driver->MajorFunction[major] = Dispatch;
        return STATUS_SUCCESS;
    }
};

class IoManagerKernelFileTest : public KernelTest {
protected:
    IoManagerKernelFileTest() {
        // Cleared before the driver loads, so index 0 is the first request of the test itself.
        RecordingDriver::seen.clear();
        driver = nt::LoadDriver("recording", RecordingDriver::Entry);
        IoCreateDevice(driver, 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &device);
    }
    ~IoManagerKernelFileTest() override {
        // Tests close their handles before this point, so no file is left open on the device when
        // it is deleted.
        IoDeleteDevice(device);
        nt::UnloadDriver(driver);
    }
    HANDLE openRoot() {
        // The handle is opened with the system process current, and the tests then use and close
        // it from kernel mode outside this scope.
        nt::ProcessScope system(nt::SystemProcess());
        HANDLE root = nullptr;
        // An EXPECT, because a gtest ASSERT cannot be used in a function that returns a value.
        // After a failure the caller gets whatever the handle holds, null unless it was written.
        EXPECT_EQ(nt::OpenDevice(device, GENERIC_READ, &root, u"filter"), STATUS_SUCCESS);
        return root;
    }
    DRIVER_OBJECT* driver;
    DEVICE_OBJECT* device;
};

// The related file object is the root's, the name reaches the driver byte for byte, and the root
// lasts until the file opened relative to it has closed, whatever order the handles close in.
TEST_F(IoManagerKernelFileTest, ARelativeOpenNamesItsRootAndKeepsItUntilItCloses) {
    HANDLE root = openRoot();
    std::u16string name = u"pin\\";
    name.push_back(u'\0');  // binary data travels in the name
    name.push_back(u'\x7F');
    // A counted string, so the zero inside does not end it: four characters and the two added ones
    // make six, which is a length of 12 bytes.
    UNICODE_STRING object_name{static_cast<USHORT>(name.size() * 2), static_cast<USHORT>(name.size() * 2), name.data()};
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &object_name, OBJ_KERNEL_HANDLE, root, nullptr);
    IO_STATUS_BLOCK result;
    HANDLE child = nullptr;
    ASSERT_EQ(ZwCreateFile(&child, GENERIC_READ, &attributes, &result, nullptr, 0, 0, FILE_OPEN, 0, nullptr, 0),
              STATUS_SUCCESS);
    // One create for the root and one for the child; the assertion guards the two indexed reads
    // below.
    ASSERT_EQ(RecordingDriver::seen.size(), 2u);
    // Copies, because the list is cleared before the closing order is checked against them.
    const RecordingDriver::Seen root_create = RecordingDriver::seen[0];
    const RecordingDriver::Seen child_create = RecordingDriver::seen[1];
    EXPECT_EQ(child_create.related, root_create.file);
    EXPECT_EQ(child_create.name, name);
    // The same name without a root. It does not begin with a backslash, so it is no full path and
    // the create must fail before the driver sees it.
    InitializeObjectAttributes(&attributes, &object_name, OBJ_KERNEL_HANDLE, nullptr, nullptr);
    HANDLE absolute;
    EXPECT_EQ(ZwCreateFile(&absolute, GENERIC_READ, &attributes, &result, nullptr, 0, 0, FILE_OPEN, 0, nullptr, 0),
              STATUS_OBJECT_PATH_SYNTAX_BAD);

    // Leaves just the requests that closing causes.
    RecordingDriver::seen.clear();
    // Even the root's cleanup waits, not just its close.
    ZwClose(root);
    EXPECT_TRUE(RecordingDriver::seen.empty());  // the child holds the root's file
    ZwClose(child);
    std::vector<std::pair<UCHAR, FILE_OBJECT*>> order;
    for (const auto& s : RecordingDriver::seen) order.emplace_back(s.major, s.file);
    // The child finishes completely first. Its end releases the root's file, whose handle is
    // already closed, so the root's cleanup and close follow.
    EXPECT_EQ(order, (std::vector<std::pair<UCHAR, FILE_OBJECT*>>{{IRP_MJ_CLEANUP, child_create.file},
                                                                   {IRP_MJ_CLOSE, child_create.file},
                                                                   {IRP_MJ_CLEANUP, root_create.file},
                                                                   {IRP_MJ_CLOSE, root_create.file}}));
}

// METHOD_NEITHER from kernel mode: the caller's own buffers, untouched, and KernelMode.
TEST_F(IoManagerKernelFileTest, NeitherControlPassesTheCallersBuffersInPlace) {
    HANDLE root = openRoot();
    uint8_t input[4] = {0x42, 1, 2, 3};
    uint8_t output[2] = {0, 0};
    IO_STATUS_BLOCK result;
    EXPECT_EQ(ZwDeviceIoControlFile(root, nullptr, nullptr, nullptr, &result, kNeither, input, sizeof input, output,
                                    sizeof output),
              STATUS_SUCCESS);
    // The driver's own count comes back, one byte, not the two bytes of the output buffer.
    EXPECT_EQ(result.Information, 1u);
    EXPECT_EQ(output[0], 0x42);
    // A reference into the list, so it is used up before the next control call, which could add an
    // entry and move the elements.
    const auto& control = RecordingDriver::seen.back();
    // Comparing addresses rather than contents shows that no copy was made on the way.
    EXPECT_EQ(control.input, input);
    EXPECT_EQ(control.output, output);
    EXPECT_EQ(control.mode, KernelMode);
    // Same buffers and handle, with just the transfer method changed: this call does not support
    // buffered controls.
    EXPECT_EQ(ZwDeviceIoControlFile(root, nullptr, nullptr, nullptr, &result, kBuffered, input, sizeof input, output,
                                    sizeof output),
              STATUS_NOT_IMPLEMENTED);
    ZwClose(root);
}

// Arrival and removal of an interface of the registered class reach the callback with its path;
// other classes do not, and nothing does once unregistered.
TEST_F(IoManagerKernelFileTest, InterfaceNoticesReachTheRegisteredCallbackUntilItUnregisters) {
    // The two classes differ in the first field alone, so a match has to look at it.
    static constexpr GUID kClass = {0x11, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    static constexpr GUID kOther = {0x22, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    struct Notice {
        bool arrived;
        std::string path;
    };
    std::vector<Notice> notices;
    // Captures nothing, since it is passed as a plain function pointer; the list of notices comes
    // in through the context. Any event other than an arrival is noted as a removal.
    auto callback = [](PVOID notification, PVOID context) {
        const auto* change = static_cast<const DEVICE_INTERFACE_CHANGE_NOTIFICATION*>(notification);
        static_cast<std::vector<Notice>*>(context)->push_back(
            {change->Event == GUID_DEVICE_INTERFACE_ARRIVAL, nt::NarrowString(*change->SymbolicLinkName)});
        return STATUS_SUCCESS;
    };
    // A copy that is not const, because the registration takes the class as an untyped pointer to
    // writable data.
    GUID wanted = kClass;
    PVOID entry = nullptr;
    ASSERT_EQ(IoRegisterPlugPlayNotification(EventCategoryDeviceInterfaceChange, 0, &wanted, driver, callback, &notices,
                                             &entry),
              STATUS_SUCCESS);
    UNICODE_STRING link{}, other{};
    ASSERT_EQ(IoRegisterDeviceInterface(device, &kClass, nullptr, &link), STATUS_SUCCESS);
    ASSERT_EQ(IoRegisterDeviceInterface(device, &kOther, nullptr, &other), STATUS_SUCCESS);
    // Three changes follow but two notices are expected: the wanted interface going on and off.
    // The other class going on adds none.
    IoSetDeviceInterfaceState(&link, TRUE);
    IoSetDeviceInterfaceState(&other, TRUE);
    IoSetDeviceInterfaceState(&link, FALSE);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[0].arrived);
    EXPECT_FALSE(notices[1].arrived);
    EXPECT_EQ(notices[1].path, nt::NarrowString(link));
    EXPECT_EQ(IoUnregisterPlugPlayNotificationEx(entry), STATUS_SUCCESS);
    // The interface still changes state, but the count must stay at two now that the callback is
    // unregistered.
    IoSetDeviceInterfaceState(&link, TRUE);
    EXPECT_EQ(notices.size(), 2u);
    // Both interfaces are turned off while their link strings are still valid; the strings are
    // freed after that.
    IoSetDeviceInterfaceState(&link, FALSE);
    IoSetDeviceInterfaceState(&other, FALSE);
    RtlFreeUnicodeString(&link);
    RtlFreeUnicodeString(&other);
    EXPECT_EQ(IoRegisterPlugPlayNotification(EventCategoryTargetDeviceChange, 0, &wanted, driver, callback, &notices,
                                             &entry),
              STATUS_NOT_IMPLEMENTED);
}

}  // namespace
