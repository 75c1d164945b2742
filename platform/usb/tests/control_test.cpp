// Descriptor reads, configuration and interface selection, class requests and pipe requests
// on the device's PDO.
#include <cstring>

#include "platform/usb/tests/usb_test_support.h"
#include "platform/usb/usbd_helpers.h"

namespace usb::testing {
namespace {

using pellor::device::ControlOutcome;

// Reads a descriptor; returns the URB status and the bytes returned.
USBD_STATUS ReadDescriptor(DEVICE_OBJECT* pdo, UCHAR type, UCHAR index, std::vector<uint8_t>& buffer,
                           NTSTATUS* irp_status = nullptr) {
    // The buffer's size on entry is the length asked for, and on return it is the length the URB
    // reports. A failed read can therefore leave it empty, and a caller that reuses the buffer
    // must resize it first.
    URB urb{};
    UsbBuildGetDescriptorRequest(&urb, sizeof(_URB_CONTROL_DESCRIPTOR_REQUEST), type, index, 0, buffer.data(), nullptr,
                                 static_cast<ULONG>(buffer.size()), nullptr);
    NTSTATUS status = SubmitUrb(pdo, &urb);
    if (irp_status != nullptr) *irp_status = status;
    buffer.resize(urb.UrbControlDescriptorRequest.TransferBufferLength);
    return urb.UrbHeader.Status;
}

using DescriptorTest = UsbTest;

TEST_F(DescriptorTest, ReadsDeviceConfigurationAndStringDescriptorsWithTheirLengths) {
    DEVICE_OBJECT* pdo = plugAndStart();
    std::vector<uint8_t> d(18);
    EXPECT_EQ(ReadDescriptor(pdo, USB_DEVICE_DESCRIPTOR_TYPE, 0, d), USBD_STATUS_SUCCESS);
    ASSERT_EQ(d.size(), 18u);
    auto* dd = reinterpret_cast<USB_DEVICE_DESCRIPTOR*>(d.data());
    EXPECT_EQ(dd->idVendor, pellor::device::kVendorId);

    // wTotalLength lies within the first 9 bytes, but the whole descriptor also carries the
    // interfaces and endpoints. It takes two reads: one to learn the total, one for exactly that
    // many bytes.
    std::vector<uint8_t> header(9);
    EXPECT_EQ(ReadDescriptor(pdo, USB_CONFIGURATION_DESCRIPTOR_TYPE, 0, header), USBD_STATUS_SUCCESS);
    const USHORT total = reinterpret_cast<USB_CONFIGURATION_DESCRIPTOR*>(header.data())->wTotalLength;
    std::vector<uint8_t> whole(total);
    EXPECT_EQ(ReadDescriptor(pdo, USB_CONFIGURATION_DESCRIPTOR_TYPE, 0, whole), USBD_STATUS_SUCCESS);
    EXPECT_EQ(whole, device.descriptors().configuration);

    std::vector<uint8_t> string_header(4);
    EXPECT_EQ(ReadDescriptor(pdo, USB_STRING_DESCRIPTOR_TYPE, dd->iProduct, string_header), USBD_STATUS_SUCCESS);
    // Byte 0 of a string descriptor is its full length: two header bytes, then two bytes for each
    // UTF-16 unit. A name of 9 letters would give 2 + 2 * 9 = 20, with the low byte of its first
    // letter at index 2.
    std::vector<uint8_t> product(string_header[0]);
    EXPECT_EQ(ReadDescriptor(pdo, USB_STRING_DESCRIPTOR_TYPE, dd->iProduct, product), USBD_STATUS_SUCCESS);
    EXPECT_EQ(product.size(), 2 + 2 * std::strlen(pellor::device::kProductName));
    EXPECT_EQ(product[2], 'P');
}

// Each way a control transfer can fail, with the URB and IRP statuses it gives.
TEST_F(DescriptorTest, FailedControlTransfersReportTheirUsbdStatus) {
    DEVICE_OBJECT* pdo = plugAndStart();
    std::vector<uint8_t> buffer(18);
    NTSTATUS irp_status;

    // This fault covers a single read and needs no clearing, as the successful read further down
    // shows; stopAnswering has to be undone with resumeAnswering.
    device.faults().failDescriptorReads(1);
    EXPECT_EQ(ReadDescriptor(pdo, USB_DEVICE_DESCRIPTOR_TYPE, 0, buffer, &irp_status), USBD_STATUS_STALL_PID);
    EXPECT_EQ(irp_status, STATUS_UNSUCCESSFUL);
    EXPECT_TRUE(buffer.empty());

    // The stalled read shrank the buffer to nothing; without this the next read would ask for zero
    // bytes.
    buffer.resize(18);
    device.faults().stopAnswering();
    EXPECT_EQ(ReadDescriptor(pdo, USB_DEVICE_DESCRIPTOR_TYPE, 0, buffer, &irp_status), USBD_STATUS_DEV_NOT_RESPONDING);
    EXPECT_EQ(irp_status, STATUS_UNSUCCESSFUL);
    device.faults().resumeAnswering();

    buffer.resize(18);
    EXPECT_EQ(ReadDescriptor(pdo, USB_DEVICE_DESCRIPTOR_TYPE, 0, buffer), USBD_STATUS_SUCCESS);

    // A data stage without a buffer is refused before it reaches the device.
    URB urb{};
    UsbBuildGetDescriptorRequest(&urb, sizeof(_URB_CONTROL_DESCRIPTOR_REQUEST), USB_DEVICE_DESCRIPTOR_TYPE, 0, 0,
                                 nullptr, nullptr, 18, nullptr);
    EXPECT_EQ(SubmitUrb(pdo, &urb), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(urb.UrbHeader.Status, USBD_STATUS_INVALID_PARAMETER);

    // The URB still has no buffer, so the function code must be judged before the transfer's
    // parameters. Both refusals give the same IRP status, and only the URB status tells them
    // apart.
    urb.UrbHeader.Function = 0x0003;  // a function this stack does not carry
    EXPECT_EQ(SubmitUrb(pdo, &urb), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(urb.UrbHeader.Status, USBD_STATUS_INVALID_URB_FUNCTION);
}

// A device that NAKs every control transfer: the request never ends by itself. It stays pending
// (a driver that waits for it without a time-out waits for ever) until it is cancelled or the
// device goes; requests that need no control transfer are not held.
TEST_F(DescriptorTest, ARequestTheDeviceNaksStaysPendingUntilItIsCancelledOrTheDeviceGoes) {
    DEVICE_OBJECT* pdo = plugAndStart();
    device.faults().neverAnswerControl();
    URB frame{};
    frame.UrbHeader.Function = URB_FUNCTION_GET_CURRENT_FRAME_NUMBER;
    frame.UrbHeader.Length = sizeof(_URB_GET_CURRENT_FRAME_NUMBER);
    EXPECT_EQ(SubmitUrb(pdo, &frame), STATUS_SUCCESS);

    struct Case {
        const char* name;
        bool unplug;  // else cancelled
        USBD_STATUS urb;
        NTSTATUS irp;
    };
    const Case cases[] = {
        {"cancelled", false, USBD_STATUS_CANCELED, STATUS_CANCELLED},
        {"device gone", true, USBD_STATUS_DEVICE_GONE, STATUS_DEVICE_NOT_CONNECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t buffer[18];
        URB urb{};
        UsbBuildGetDescriptorRequest(&urb, sizeof(_URB_CONTROL_DESCRIPTOR_REQUEST), USB_DEVICE_DESCRIPTOR_TYPE, 0, 0,
                                     buffer, nullptr, sizeof buffer, nullptr);
        IRP* irp = IoAllocateIrp(pdo->StackSize, FALSE);
        IO_STACK_LOCATION* s = IoGetNextIrpStackLocation(irp);
        s->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
        s->Parameters.DeviceIoControl.IoControlCode = IOCTL_INTERNAL_USB_SUBMIT_URB;
        s->Parameters.Others.Argument1 = &urb;
        bool done = false;
        IoSetCompletionRoutine(
            irp, [](DEVICE_OBJECT*, IRP*, PVOID flag) { *static_cast<bool*>(flag) = true; return STATUS_MORE_PROCESSING_REQUIRED; },
            &done, TRUE, TRUE, TRUE);
        EXPECT_EQ(IoCallDriver(pdo, irp), STATUS_PENDING);
        sim.runFor(machine::Milliseconds(10'000));
        EXPECT_FALSE(done);
        EXPECT_EQ(urb.UrbHeader.Status, USBD_STATUS_PENDING);
        if (c.unplug) controller.unplug();
        else IoCancelIrp(irp);
        EXPECT_TRUE(done);
        EXPECT_EQ(urb.UrbHeader.Status, c.urb);
        EXPECT_EQ(irp->IoStatus.Status, c.irp);
        IoFreeIrp(irp);
    }
}

using ConfigurationTest = ConfiguredTest;

TEST_F(ConfigurationTest, SelectConfigurationReportsEveryInterfaceAtSettingZero) {
    EXPECT_NE(configurationHandle, nullptr);
    EXPECT_TRUE(device.configured());
    for (UCHAR i = 0; i < 4; ++i) EXPECT_EQ(device.alternateSetting(i), 0);

    // Deconfiguring: select configuration without a descriptor.
    URB urb{};
    UsbBuildSelectConfigurationRequest(&urb, sizeof(_URB_SELECT_CONFIGURATION), nullptr);
    EXPECT_EQ(SubmitUrb(pdo, &urb), STATUS_SUCCESS);
    EXPECT_FALSE(device.configured());
    EXPECT_EQ(selectInterface(2, 2), USBD_STATUS_INVALID_PARAMETER);  // the old handle is gone
}

TEST_F(ConfigurationTest, SelectConfigurationFillsThePipeListOfChosenSettings) {
    auto* cd = reinterpret_cast<USB_CONFIGURATION_DESCRIPTOR*>(configuration.data());
    // Each -1 matches any class, subclass or protocol, so the interface number and alternate
    // setting alone pick the descriptor. The null entry ends the list. The checks below index the
    // list by position, which here equals the interface number.
    USBD_INTERFACE_LIST_ENTRY list[] = {
        {USBD_ParseConfigurationDescriptorEx(cd, cd, 0, 0, -1, -1, -1), nullptr},
        {USBD_ParseConfigurationDescriptorEx(cd, cd, 1, 0, -1, -1, -1), nullptr},
        {USBD_ParseConfigurationDescriptorEx(cd, cd, 2, 2, -1, -1, -1), nullptr},
        {USBD_ParseConfigurationDescriptorEx(cd, cd, 3, 2, -1, -1, -1), nullptr},
        {nullptr, nullptr},
    };
    // The call allocates the URB and points each entry's Interface at a record inside it, which is
    // filled in when the URB is submitted. The references hid and capture are therefore valid only
    // until the URB is freed.
    URB* urb = USBD_CreateConfigurationRequestEx(cd, list);
    ASSERT_EQ(SubmitUrb(pdo, urb), STATUS_SUCCESS);
    EXPECT_EQ(device.alternateSetting(2), 2);
    const USBD_INTERFACE_INFORMATION& hid = *list[0].Interface;
    EXPECT_EQ(hid.NumberOfPipes, 2u);
    EXPECT_EQ(hid.Pipes[0].PipeType, UsbdPipeTypeInterrupt);
    const USBD_INTERFACE_INFORMATION& capture = *list[2].Interface;
    ASSERT_EQ(capture.NumberOfPipes, 2u);
    EXPECT_NE(capture.InterfaceHandle, nullptr);
    // Bit 7 of an endpoint address is the direction: 0x82 is IN endpoint 2, and 0x03 is OUT
    // endpoint 3.
    EXPECT_EQ(capture.Pipes[0].EndpointAddress, 0x82);
    EXPECT_EQ(capture.Pipes[0].Interval, 1);
    EXPECT_EQ(capture.Pipes[0].MaximumPacketSize, 312);
    EXPECT_EQ(capture.Pipes[0].PipeType, UsbdPipeTypeIsochronous);
    EXPECT_NE(capture.Pipes[0].PipeHandle, capture.Pipes[1].PipeHandle);
    EXPECT_EQ(list[3].Interface->Pipes[0].EndpointAddress, 0x03);
    ExFreePool(urb);
}

TEST_F(ConfigurationTest, SelectInterfaceGivesTheStreamingPipes) {
    std::vector<USBD_PIPE_INFORMATION> capture, playback;
    ASSERT_EQ(selectInterface(2, 2, &capture), USBD_STATUS_SUCCESS);
    ASSERT_EQ(selectInterface(3, 2, &playback), USBD_STATUS_SUCCESS);
    ASSERT_EQ(capture.size(), 2u);
    EXPECT_EQ(capture[0].EndpointAddress, 0x82);
    EXPECT_EQ(capture[0].Interval, 1);
    EXPECT_EQ(capture[1].EndpointAddress, 0x84);
    // At high speed an interval of n means one service every 2^(n-1) microframes of 125 us: 1 is
    // every microframe, 7 is every 64, or 8 ms.
    EXPECT_EQ(capture[1].Interval, 7);
    ASSERT_EQ(playback.size(), 1u);
    EXPECT_EQ(playback[0].EndpointAddress, 0x03);
    EXPECT_EQ(playback[0].PipeType, UsbdPipeTypeIsochronous);
    EXPECT_EQ(device.alternateSetting(2), 2);
    EXPECT_EQ(device.alternateSetting(3), 2);

    // Settings are matched by number: interface 2 accepts 0 and 2 but has no 1. The refusal must
    // leave the current setting and its pipes in place, as the reset below still uses one.
    EXPECT_EQ(selectInterface(2, 1), USBD_STATUS_INTERFACE_NOT_FOUND);
    EXPECT_EQ(device.alternateSetting(2), 2);  // unchanged

    // A pipe of a setting that is no longer selected is invalid.
    URB reset{};
    reset.UrbHeader.Length = sizeof(_URB_PIPE_REQUEST);
    reset.UrbHeader.Function = URB_FUNCTION_SYNC_RESET_PIPE_AND_CLEAR_STALL;
    reset.UrbPipeRequest.PipeHandle = capture[0].PipeHandle;
    // The same URB is sent three times. This first success proves the handle good while setting 2
    // is selected, so the refusal after the switch to setting 0 can only come from that switch.
    EXPECT_EQ(SubmitUrb(pdo, &reset), STATUS_SUCCESS);
    ASSERT_EQ(selectInterface(2, 0), USBD_STATUS_SUCCESS);
    EXPECT_EQ(SubmitUrb(pdo, &reset), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(reset.UrbHeader.Status, USBD_STATUS_INVALID_PIPE_HANDLE);
    reset.UrbPipeRequest.PipeHandle = reinterpret_cast<USBD_PIPE_HANDLE>(0x1234);
    EXPECT_EQ(SubmitUrb(pdo, &reset), STATUS_INVALID_PARAMETER);
}

TEST_F(ConfigurationTest, SelectInterfaceRefusesARecordTooSmallForItsPipes) {
    // The record has room for one pipe, but setting 2 of interface 2 has two. The size passed in
    // the URB is what the stack can check against, and it must refuse before it switches the
    // device, which stays at setting 0.
    std::vector<uint8_t> memory(GET_SELECT_INTERFACE_REQUEST_SIZE(1));
    auto* urb = reinterpret_cast<URB*>(memory.data());
    UsbBuildSelectInterfaceRequest(urb, static_cast<USHORT>(memory.size()), configurationHandle, 2, 2);
    EXPECT_EQ(SubmitUrb(pdo, urb), STATUS_UNSUCCESSFUL);
    EXPECT_EQ(urb->UrbHeader.Status, USBD_STATUS_BUFFER_TOO_SMALL);
    EXPECT_EQ(device.alternateSetting(2), 0);
}

TEST_F(ConfigurationTest, ClassRequestsReachTheDevice) {
    // The rate requests address endpoints 0x03 and 0x82, which belong to setting 2 of interfaces 3
    // and 2.
    selectInterface(2, 2);
    selectInterface(3, 2);
    // The bytes join as 0x017700: 1 * 65536 + 119 * 256 + 0 = 96000.
    const std::vector<uint8_t> rate{0x00, 0x77, 0x01};  // 96000 Hz, least significant first
    EXPECT_EQ(classRequest(URB_FUNCTION_CLASS_ENDPOINT, 0x01, 0x0100, 0x03, rate), USBD_STATUS_SUCCESS);
    EXPECT_EQ(classRequest(URB_FUNCTION_CLASS_ENDPOINT, 0x01, 0x0100, 0x82, rate), USBD_STATUS_SUCCESS);
    EXPECT_EQ(device.sampleRateHz(), 96000u);

    EXPECT_EQ(classRequest(URB_FUNCTION_CLASS_INTERFACE, 0x01, 0x0100, 0x0A01, {1}), USBD_STATUS_SUCCESS);
    EXPECT_TRUE(device.outputLevels().muted());
    // The volume is a signed 16-bit number of 1/256 dB, low byte first: {0xFF, 0xD3} is 0xD3FF, or
    // -11265, about -44.004 dB. The expected -45 is the high byte alone (211 - 256), so the
    // fraction is rounded down. The low byte of 0x0202 is the channel, the 2 given to volumeDb.
    EXPECT_EQ(classRequest(URB_FUNCTION_CLASS_INTERFACE, 0x01, 0x0202, 0x0A01, {0xFF, 0xD3}), USBD_STATUS_SUCCESS);
    EXPECT_EQ(device.outputLevels().volumeDb(2), -45);

    NTSTATUS irp_status;
    // These bytes make 0x002211, or 8721 Hz. The device stalls the request, and the rate set
    // before must stand.
    const std::vector<uint8_t> unsupported{0x11, 0x22, 0x00};
    EXPECT_EQ(classRequest(URB_FUNCTION_CLASS_ENDPOINT, 0x01, 0x0100, 0x82, unsupported, &irp_status),
              USBD_STATUS_STALL_PID);
    EXPECT_EQ(irp_status, STATUS_UNSUCCESSFUL);
    EXPECT_EQ(device.sampleRateHz(), 96000u);
}

}  // namespace
}  // namespace usb::testing
