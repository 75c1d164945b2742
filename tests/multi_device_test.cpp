// Two Pellor p3s on the machine at once: each has its own core, endpoint driver and HID
// function, the device access library keeps both and addresses them in reverse order of
// opening, and unplugging one leaves the other working.
#include <gtest/gtest.h>

#include <windows.h>

#include <hidsdi.h>

#include <cfgmgr32.h>

#include <bit>
#include <string>

#include "devaccess/core_device_set.h"
#include "platform/win32/machine_process.h"
#include "shared/core_codes.h"
#include "platform/machine/testing/seed.h"
#include "system/pellor_system.h"

namespace {

size_t InterfaceCount(GUID guid) {
    ULONG length = 0;
    if (CM_Get_Device_Interface_List_Size_Ex(&length, &guid, nullptr, CM_GET_DEVICE_INTERFACE_LIST_PRESENT, nullptr) != CR_SUCCESS) return 0;
    std::string list(length, '\0');
    if (CM_Get_Device_Interface_List_Ex(&guid, nullptr, list.data(), length, CM_GET_DEVICE_INTERFACE_LIST_PRESENT, nullptr) != CR_SUCCESS)
        return 0;
    size_t count = 0;
    for (size_t at = 0; at < list.size() && list[at] != '\0'; at = list.find('\0', at) + 1) ++count;
    return count;
}

TEST(MultiDevice, TwoDevicesEachHaveTheirDriversAndAreAddressedSeparately) {
    const uint64_t seed = machine::testing::Seed(5);
    pellor::PellorSystem pc(pellor::SystemOptions{seed, false, "", 2, true,
                                                  [seed](const std::string& text) { ADD_FAILURE() << "verifier (seed " << seed << "): " << text; }});
    pc.plug(0);
    pc.plug(1);
    {
        win32::UserProcess panel("panel");
        win32::UserProcess::Scope in_panel(panel);
        GUID hid_guid;
        HidD_GetHidGuid(&hid_guid);
        EXPECT_EQ(InterfaceCount(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid)), 2u);
        EXPECT_EQ(InterfaceCount(hid_guid), 2u);

        pellor::CoreDeviceSet set;
        ASSERT_EQ(set.openAll(), 2);
        set.select(0);
        ASSERT_TRUE(set.setBufferSize(128, 0));
        set.select(1);
        ASSERT_TRUE(set.setBufferSize(512, 0));
        set.select(0);
        EXPECT_EQ(set.getBufferSize(), 128u);
        set.select(1);
        EXPECT_EQ(set.getBufferSize(), 512u);
        set.closeAll();

        pc.unplug(1);
        EXPECT_EQ(InterfaceCount(hid_guid), 1u);
        ASSERT_EQ(set.openAll(), 1);
        uint32_t frames = set.getBufferSize();
        EXPECT_TRUE(frames == 128u || frames == 512u) << frames;
        EXPECT_TRUE(set.setBufferSize(64, 0)) << "the remaining device still answers";
        set.closeAll();
    }
    pc.unplug(0);
    if (::testing::Test::HasFailure()) std::printf("replay with PELLOR_SEED=%llu\n", static_cast<unsigned long long>(seed));
}

}  // namespace
