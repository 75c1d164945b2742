// The port-class objects that stand alone: the WaveRT port's event list and DRM mixing, and the
// port stream's pages.
#include <gtest/gtest.h>

#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/portcls/port_base.h"

namespace {

class PortClassTest : public ::testing::Test {
protected:
    machine::SimulatedScheduler sim{machine::testing::Seed(7)};
};

TEST_F(PortClassTest, GeneratedEventsSignalOnlyEntriesOfTheirSetIdAndPin) {
    IPort* port = nullptr;
    ASSERT_EQ(PcNewPort(&port, CLSID_PortWaveRT), STATUS_SUCCESS);
    IPortEvents* events = nullptr;
    ASSERT_EQ(port->QueryInterface(IID_IPortEvents, reinterpret_cast<PVOID*>(&events)), STATUS_SUCCESS);
    KEVENT on_pin0, on_pin1;
    KeInitializeEvent(&on_pin0, NotificationEvent, FALSE);
    KeInitializeEvent(&on_pin1, NotificationEvent, FALSE);
    KSEVENT_ENTRY entry0{nullptr, &on_pin0, KSEVENTSETID_PinCapsChange, KSEVENT_PINCAPS_FORMATCHANGE, 0, KSFILTER_NODE};
    KSEVENT_ENTRY entry1{nullptr, &on_pin1, KSEVENTSETID_PinCapsChange, KSEVENT_PINCAPS_FORMATCHANGE, 1, KSFILTER_NODE};
    events->AddEventToEventList(&entry0);
    events->AddEventToEventList(&entry1);

    events->GenerateEventList(const_cast<GUID*>(&KSPROPSETID_Pin), KSEVENT_PINCAPS_FORMATCHANGE, TRUE, 1, FALSE, 0);
    events->GenerateEventList(const_cast<GUID*>(&KSEVENTSETID_PinCapsChange), 5, TRUE, 1, FALSE, 0);
    EXPECT_EQ(KeReadStateEvent(&on_pin1), 0);
    events->GenerateEventList(const_cast<GUID*>(&KSEVENTSETID_PinCapsChange), KSEVENT_PINCAPS_FORMATCHANGE, TRUE, 1, FALSE, KSFILTER_NODE);
    EXPECT_EQ(KeReadStateEvent(&on_pin0), 0);
    EXPECT_NE(KeReadStateEvent(&on_pin1), 0);

    pcl::ISubdevice* subdevice = nullptr;
    ASSERT_EQ(port->QueryInterface(pcl::IID_ISubdevice, reinterpret_cast<PVOID*>(&subdevice)), STATUS_SUCCESS);
    subdevice->RemoveEvent(&entry0);
    subdevice->RemoveEvent(&entry1);
    subdevice->Release();
    events->Release();
    EXPECT_EQ(port->Release(), 0u);
}

TEST_F(PortClassTest, PortStreamPagesCoverTheRequestAndAreZeroed) {
    IPortWaveRTStream* stream = nullptr;
    ASSERT_EQ(pcl::NewPortWaveRTStream(&stream), STATUS_SUCCESS);
    PHYSICAL_ADDRESS highest;
    highest.QuadPart = 0xFFFFFFFF;
    MDL* mdl = stream->AllocatePagesForMdl(highest, 7680);
    ASSERT_NE(mdl, nullptr);
    EXPECT_EQ(mdl->ByteCount, 7680u);
    // 7680 is 4096 + 3584, so the second page is partly used, while ByteCount keeps the size asked
    // for and is not rounded up to 8192.
    EXPECT_EQ(stream->GetPhysicalPagesCount(mdl), 2u);
    auto* bytes = static_cast<uint8_t*>(stream->MapAllocatedPages(mdl, MmCached));
    ASSERT_NE(bytes, nullptr);
    for (ULONG i = 0; i < 7680; ++i) ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(stream->AllocatePagesForMdl(highest, 0), nullptr);
    // The mapping goes before the pages it shows.
    stream->UnmapAllocatedPages(bytes, mdl);
    stream->FreePagesFromMdl(mdl);
    EXPECT_EQ(stream->Release(), 0u);
}

}  // namespace
