#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/device/descriptors.h"
#include "platform/nt/pool.h"
#include "platform/usb/usbd_helpers.h"

namespace {

class UsbdHelpersTest : public ::testing::Test {
protected:
    USB_CONFIGURATION_DESCRIPTOR* config() { return reinterpret_cast<USB_CONFIGURATION_DESCRIPTOR*>(bytes.data()); }
    std::vector<uint8_t> bytes = pellor::device::buildDescriptors().configuration;
};

TEST_F(UsbdHelpersTest, FindsInterfacesAndTheirEndpoints) {
    USB_INTERFACE_DESCRIPTOR* capture = USBD_ParseConfigurationDescriptorEx(config(), config(), 2, 2, -1, -1, -1);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->bNumEndpoints, 2);
    EXPECT_EQ(USBD_ParseConfigurationDescriptorEx(config(), config(), 2, 1, -1, -1, -1), nullptr);  // no setting 1
    EXPECT_EQ(USBD_ParseConfigurationDescriptorEx(config(), config(), 7, -1, -1, -1, -1), nullptr);

    // Starting after an interface finds the next match only.
    USB_INTERFACE_DESCRIPTOR* first = USBD_ParseConfigurationDescriptorEx(config(), config(), -1, -1, -1, -1, -1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bInterfaceNumber, 0);
    USB_INTERFACE_DESCRIPTOR* second =
        USBD_ParseConfigurationDescriptorEx(config(), reinterpret_cast<UCHAR*>(first) + first->bLength, -1, -1, -1, -1, -1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->bInterfaceNumber, 1);

    auto* endpoint = reinterpret_cast<USB_ENDPOINT_DESCRIPTOR*>(
        USBD_ParseDescriptors(config(), config()->wTotalLength, capture, USB_ENDPOINT_DESCRIPTOR_TYPE));
    ASSERT_NE(endpoint, nullptr);
    EXPECT_EQ(endpoint->bEndpointAddress, 0x82);
}

// A descriptor that lies about its length ends the walk instead of leading it out of the buffer.
TEST_F(UsbdHelpersTest, LyingLengthsEndTheWalkInsideTheBuffer) {
    const size_t capture_endpoint = pellor::device::buildDescriptors().capture_endpoint_offset;
    struct Case {
        const char* what;
        size_t offset;
        uint8_t bLength;
    } cases[] = {
        {"zero length", capture_endpoint, 0},
        {"one byte", capture_endpoint, 1},
        {"past the end", capture_endpoint, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> lying = bytes;
        lying[c.offset] = c.bLength;
        // Copy into a buffer exactly wTotalLength long, so a read past it is caught by ASan.
        auto* exact = static_cast<UCHAR*>(std::malloc(lying.size()));
        std::memcpy(exact, lying.data(), lying.size());
        auto* cd = reinterpret_cast<USB_CONFIGURATION_DESCRIPTOR*>(exact);
        // The playback interface lies after the broken descriptor, so it cannot be reached.
        EXPECT_EQ(USBD_ParseConfigurationDescriptorEx(cd, cd, 3, 2, -1, -1, -1), nullptr);
        EXPECT_NE(USBD_ParseConfigurationDescriptorEx(cd, cd, 2, 2, -1, -1, -1), nullptr);
        EXPECT_EQ(USBD_ParseDescriptors(cd, cd->wTotalLength, exact + c.offset, USB_INTERFACE_DESCRIPTOR_TYPE), nullptr);
        std::free(exact);
    }
    // A start outside the buffer finds nothing.
    EXPECT_EQ(USBD_ParseDescriptors(config(), config()->wTotalLength, bytes.data() + bytes.size(), -1), nullptr);
}

TEST_F(UsbdHelpersTest, ConfigurationRequestHasOneSizedRecordPerListedInterface) {
    USBD_INTERFACE_LIST_ENTRY list[] = {
        {USBD_ParseConfigurationDescriptorEx(config(), config(), 1, 0, -1, -1, -1), nullptr},
        {USBD_ParseConfigurationDescriptorEx(config(), config(), 2, 2, -1, -1, -1), nullptr},
        {nullptr, nullptr},
    };
    URB* urb = USBD_CreateConfigurationRequestEx(config(), list);
    ASSERT_NE(urb, nullptr);
    EXPECT_EQ(urb->UrbHeader.Function, URB_FUNCTION_SELECT_CONFIGURATION);
    EXPECT_EQ(urb->UrbSelectConfiguration.ConfigurationDescriptor, config());
    EXPECT_EQ(list[0].Interface, &urb->UrbSelectConfiguration.Interface);
    EXPECT_EQ(list[0].Interface->Length, GET_USBD_INTERFACE_SIZE(0));
    EXPECT_EQ(reinterpret_cast<UCHAR*>(list[1].Interface), reinterpret_cast<UCHAR*>(list[0].Interface) + list[0].Interface->Length);
    EXPECT_EQ(list[1].Interface->Length, GET_USBD_INTERFACE_SIZE(2));
    EXPECT_EQ(list[1].Interface->InterfaceNumber, 2);
    EXPECT_EQ(list[1].Interface->AlternateSetting, 2);
    EXPECT_EQ(list[1].Interface->Pipes[1].MaximumTransferSize, USBD_DEFAULT_MAXIMUM_TRANSFER_SIZE);
    EXPECT_GE(urb->UrbHeader.Length, reinterpret_cast<UCHAR*>(list[1].Interface) + list[1].Interface->Length -
                                         reinterpret_cast<UCHAR*>(urb));
    ExFreePool(urb);

    USBD_INTERFACE_LIST_ENTRY empty[] = {{nullptr, nullptr}};
    EXPECT_EQ(USBD_CreateConfigurationRequestEx(config(), empty), nullptr);
}

}  // namespace
