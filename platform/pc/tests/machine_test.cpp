#include "platform/pc/machine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/machine/testing/seed.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/pool.h"
#include "platform/nt/registry.h"
#include "platform/nt/root_bus.h"
#include "platform/win32/machine_services.h"

namespace {

constexpr ULONG kLeftTag = 'tfeL';  // "Left"
constexpr GUID kLeftInterface = {0x6c656674, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};
const char* const kLeftKey = "\\Registry\\Machine\\Software\\Leftover";
const char* const kLeftPipe = "\\\\.\\pipe\\leftover";

bool SystemHoldsTag(ULONG tag) {
    std::vector<nt::PoolBlock> held = nt::PoolHeldBy(nullptr);
    return std::any_of(held.begin(), held.end(), [tag](const nt::PoolBlock& b) { return b.tag == tag; });
}

// The first machine leaves behind what a careless run would: a registry value, an enabled
// device interface, a pool block never freed, a root device never removed, a named pipe whose
// server handle is still open when the machine goes, multimedia task indices handed out. The
// second machine
// in the same process must see none of it, and boot to the same device tree.
TEST(MachineTest, ASecondMachineInOneProcessInheritsNothingFromTheFirst) {
    uint64_t seed = machine::testing::Seed(31);
    size_t fresh_tree = 0;
    uint32_t first_task_index = 0;
    {
        pc::Machine first(pc::MachineOptions{.seed = seed});
        fresh_tree = nt::PnpDeviceTree().size();
        nt::RegistryWriteValue(kLeftKey, "left", REG_DWORD, std::string("\x2a\0\0\0", 4));
        DEVICE_OBJECT* pdo = nt::CreateRootPdo("leftover");
        ASSERT_NE(pdo, nullptr);
        UNICODE_STRING link{};
        ASSERT_EQ(IoRegisterDeviceInterface(pdo, &kLeftInterface, nullptr, &link), STATUS_SUCCESS);
        ASSERT_EQ(IoSetDeviceInterfaceState(&link, TRUE), STATUS_SUCCESS);
        ASSERT_NE(ExAllocatePoolWithTag(NonPagedPoolNx, 64, kLeftTag), nullptr);
        ASSERT_NE(nt::PnpAddRootDevice("ROOT\\LEFTOVER", nullptr), nullptr);
        win32::sys::Handle server = 0;
        ASSERT_EQ(first.services().createPipe(kLeftPipe, {1, true, true}, &server), STATUS_SUCCESS);
        first_task_index = first.services().newMmTaskIndex();
        ASSERT_NE(first.services().newMmTaskIndex(), first_task_index);

        std::string data;
        ULONG type = 0;
        ASSERT_TRUE(nt::RegistryReadValue(kLeftKey, "left", &data, &type));
        ASSERT_EQ(nt::EnabledInterfaces(kLeftInterface).size(), 1u);
        ASSERT_TRUE(SystemHoldsTag(kLeftTag));
    }
    pc::Machine second(pc::MachineOptions{.seed = seed});
    std::string data;
    ULONG type = 0;
    EXPECT_FALSE(nt::RegistryReadValue(kLeftKey, "left", &data, &type));
    EXPECT_TRUE(nt::EnabledInterfaces(kLeftInterface).empty());
    EXPECT_FALSE(SystemHoldsTag(kLeftTag));
    EXPECT_EQ(nt::PnpDeviceTree().size(), fresh_tree);
    win32::sys::Handle client = 0;
    EXPECT_EQ(second.services().open(kLeftPipe, GENERIC_READ, 0, &client), STATUS_OBJECT_NAME_NOT_FOUND);
    EXPECT_EQ(second.services().newMmTaskIndex(), first_task_index);
    // And the second machine works: the device enumerates under its own root hub.
    second.plug();
    EXPECT_NE(second.devicePdo(), nullptr);
    second.unplug();
    EXPECT_EQ(second.devicePdo(), nullptr);
}

}  // namespace
