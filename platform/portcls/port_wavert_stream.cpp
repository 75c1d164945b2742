// The port stream of a WaveRT pin: the pages of its cyclic buffer. The machine's pages are a
// nonpaged pool block and the system mapping is the block's own address; a client's view is
// the same address until processes get views of their own.
#include <cstring>

#include "platform/portcls/port_base.h"

namespace pcl {

namespace {

constexpr ULONG kStreamTag = 'sRcP';  // "PcRs"
constexpr ULONG kPagesTag = 'gPcP';   // "PcPg"

class CPortWaveRTStream : public IPortWaveRTStream, public CUnknown {
public:
    DECLARE_STD_UNKNOWN()
    CPortWaveRTStream() : CUnknown(nullptr) {}

    MDL* AllocatePagesForMdl(PHYSICAL_ADDRESS, SIZE_T bytes) override {
        if (bytes == 0 || bytes > 0xFFFFFFFFu) return nullptr;
        auto* mdl = static_cast<MDL*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(MDL), kPagesTag));
        if (mdl == nullptr) return nullptr;
        SIZE_T page_bytes = SIZE_T{PagesSpanned(static_cast<ULONG>(bytes))} * PAGE_SIZE;
        void* pages = ExAllocatePoolWithTag(NonPagedPoolNx, page_bytes, kPagesTag);
        if (pages == nullptr) {
            ExFreePoolWithTag(mdl, kPagesTag);
            return nullptr;
        }
        std::memset(pages, 0, page_bytes);
        *mdl = MDL{nullptr, sizeof(MDL), 0, pages, static_cast<ULONG>(bytes), 0, nullptr};
        return mdl;
    }
    PVOID MapAllocatedPages(MDL* mdl, MEMORY_CACHING_TYPE) override {
        mdl->MappedSystemVa = mdl->StartVa;
        return mdl->MappedSystemVa;
    }
    void UnmapAllocatedPages(PVOID, MDL* mdl) override { mdl->MappedSystemVa = nullptr; }
    void FreePagesFromMdl(MDL* mdl) override {
        ExFreePoolWithTag(mdl->StartVa, kPagesTag);
        ExFreePoolWithTag(mdl, kPagesTag);
    }
    ULONG GetPhysicalPagesCount(MDL* mdl) override { return PagesSpanned(mdl->ByteCount); }
    PHYSICAL_ADDRESS GetPhysicalPageAddress(MDL* mdl, ULONG index) override {
        PHYSICAL_ADDRESS address;
        address.QuadPart = reinterpret_cast<LONGLONG>(mdl->StartVa) + LONGLONG{index} * PAGE_SIZE;
        return address;
    }
};

NTSTATUS CPortWaveRTStream::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    *object = (iid == IID_IUnknown || iid == IID_IPortWaveRTStream) ? static_cast<IPortWaveRTStream*>(this) : nullptr;
    if (*object == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS NewPortWaveRTStream(IPortWaveRTStream** stream) {
    auto* object = new (NonPagedPoolNx, kStreamTag) CPortWaveRTStream();
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    object->AddRef();
    *stream = object;
    return STATUS_SUCCESS;
}

}  // namespace pcl
