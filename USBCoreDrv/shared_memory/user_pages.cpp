#include "USBCoreDrv/shared_memory/user_pages.h"

#include <atomic>

#include "platform/nt/pool.h"
#include "platform/nt/windows_seam.h"

namespace core {

namespace {
// Views in user processes. Changed under the control paths' locks; read without them
// (std::atomic_ref) by the removal check, which must not wait for a request inside the driver.
LONG g_user_views = 0;

// Any physical pages will do.
PHYSICAL_ADDRESS Physical(LONGLONG address) {
    PHYSICAL_ADDRESS physical;
    physical.QuadPart = address;
    return physical;
}
}  // namespace

NTSTATUS AllocateUserPages(ULONG bytes, UserPages* pages) {
    *pages = UserPages{};
    if (bytes == 0 || bytes > ULONG{0xFFFFFFFF} - PAGE_SIZE) return STATUS_INVALID_PARAMETER;
    ULONG whole = ROUND_TO_PAGES(bytes);
    MDL* mdl = MmAllocatePagesForMdlEx(Physical(0), Physical(-1), Physical(0), whole, MmCached,
                                       MM_ALLOCATE_FULLY_REQUIRED);
    if (mdl == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    auto* kernel = static_cast<uint8_t*>(MmGetSystemAddressForMdlSafe(mdl, static_cast<MM_PAGE_PRIORITY>(NormalPagePriority | MdlMappingNoExecute)));
    if (MmGetMdlByteCount(mdl) < whole || kernel == nullptr) {
        MmFreePagesFromMdl(mdl);
        ExFreePool(mdl);
        return STATUS_INSUFFICIENT_RESOURCES;
    }
    *pages = UserPages{mdl, kernel, whole};
    return STATUS_SUCCESS;
}

void FreeUserPages(UserPages* pages) {
    if (pages->mdl == nullptr) return;
    MmUnmapLockedPages(pages->kernel, pages->mdl);
    MmFreePagesFromMdl(pages->mdl);
    ExFreePool(pages->mdl);
    *pages = UserPages{};
}

NTSTATUS MapUserView(const UserPages& pages, FILE_OBJECT* owner, UserView* view) {
    PVOID address;
    NTSTATUS status = MapIntoCurrentProcess(pages.mdl, &address);
    if (!NT_SUCCESS(status)) return status;
    PEPROCESS process = PsGetCurrentProcess();
    ObReferenceObject(process);  // released with the view
    *view = UserView{address, owner, process};
    std::atomic_ref<LONG>(g_user_views).fetch_add(1);
    return STATUS_SUCCESS;
}

void ReleaseUserView(const UserPages& pages, UserView* view) {
    if (view->view == nullptr) return;
    if (!ProcessHasEnded(view->process)) UnmapViewInProcess(view->process, view->view, pages.mdl);
    ObDereferenceObject(view->process);
    *view = UserView{};
    std::atomic_ref<LONG>(g_user_views).fetch_sub(1);
}

bool ViewIsCallersOrOrphaned(const UserView& view) {
    return view.view == nullptr || view.process == PsGetCurrentProcess() || ProcessHasEnded(view.process);
}

bool UserViewsMapped() { return std::atomic_ref<LONG>(g_user_views).load() != 0; }

}  // namespace core
