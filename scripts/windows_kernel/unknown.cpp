// The out-of-line members of the kernel's COM base (stdunk.h declares CUnknown; a driver links
// their definitions), and the one routine of the C++ ABI the compiler's vtables name. An object that is not aggregated is its own outer unknown; the count
// starts at zero, the creator takes the first reference, the last release deletes the object.
#include <windows_portcls.h>

CUnknown::CUnknown(PUNKNOWN outer)
    : m_ref_count(0), m_outer_unknown(outer != nullptr ? outer : reinterpret_cast<PUNKNOWN>(static_cast<PNONDELEGATINGUNKNOWN>(this))) {}

CUnknown::~CUnknown() {}

STDMETHODIMP_(ULONG) CUnknown::NonDelegatingAddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_ref_count)); }

STDMETHODIMP_(ULONG) CUnknown::NonDelegatingRelease() {
    LONG left = InterlockedDecrement(&m_ref_count);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

STDMETHODIMP_(NTSTATUS) CUnknown::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    if (IsEqualGUIDAligned(iid, IID_IUnknown)) {
        *object = static_cast<PNONDELEGATINGUNKNOWN>(this);
        NonDelegatingAddRef();
        return STATUS_SUCCESS;
    }
    *object = nullptr;
    return STATUS_INVALID_PARAMETER;
}

// The slot of a pure virtual method in an interface's own vtable, which the compiler installs
// while an object's interface parts are constructed: reached only by calling a method of an
// object that is not yet (or no longer) whole, a driver fault. The system stops as it does for
// any corrupted state it detects (KERNEL_SECURITY_CHECK_FAILURE).
extern "C" void __cxa_pure_virtual() { KeBugCheckEx(0x139, 0, 0, 0, 0); }
