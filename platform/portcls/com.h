// The COM model of the port-class library as the kernel's COM helpers declare it: IUnknown,
// interface IDs compared as GUIDs, and CUnknown, the non-delegating reference count an object
// with several interface tables carries. An object's class declares DECLARE_STD_UNKNOWN() and
// answers NonDelegatingQueryInterface; its IUnknown methods go to the outer unknown (the
// object itself unless it is aggregated). The count starts at zero: the creator takes the
// first reference. Objects live in pool: `new (NonPagedPoolNx, tag) Class(outer)` returns
// zeroed memory or nullptr.
#pragma once

#include <atomic>

#include "platform/nt/pool.h"

using REFIID = const GUID&;
using REFCLSID = const GUID&;

// {00000000-0000-0000-C000-000000000046}
inline constexpr GUID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

struct IUnknown {
    virtual NTSTATUS QueryInterface(REFIID iid, PVOID* object) = 0;  // adds a reference on success
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;  // the last release destroys the object

protected:
    ~IUnknown() = default;
};
using PUNKNOWN = IUnknown*;

// The object's own IUnknown (on Windows laid out as IUnknown is, and standing for the outer
// unknown of an object that is not aggregated; here the object calls it directly).
struct INonDelegatingUnknown {
    virtual NTSTATUS NonDelegatingQueryInterface(REFIID iid, PVOID* object) = 0;
    virtual ULONG NonDelegatingAddRef() = 0;
    virtual ULONG NonDelegatingRelease() = 0;

protected:
    ~INonDelegatingUnknown() = default;
};
using PNONDELEGATINGUNKNOWN = INonDelegatingUnknown*;

// Zeroed pool memory for a port-class object; nullptr (no constructor run) when the pool is empty.
void* operator new(size_t bytes, POOL_TYPE pool, ULONG tag) noexcept;
void operator delete(void* block, POOL_TYPE pool, ULONG tag) noexcept;

class CUnknown : public INonDelegatingUnknown {
public:
    // `outer` is the aggregating object's IUnknown, or null for the object itself.
    explicit CUnknown(PUNKNOWN outer) : outer_(outer) {}
    virtual ~CUnknown() = default;
    // The aggregating object's IUnknown, or null when the object is its own.
    PUNKNOWN GetOuterUnknown() { return outer_; }
    // The IUnknown methods of DECLARE_STD_UNKNOWN: to the outer unknown, or the object's own.
    NTSTATUS OuterQueryInterface(REFIID iid, PVOID* object) {
        return outer_ != nullptr ? outer_->QueryInterface(iid, object) : NonDelegatingQueryInterface(iid, object);
    }
    ULONG OuterAddRef() { return outer_ != nullptr ? outer_->AddRef() : NonDelegatingAddRef(); }
    ULONG OuterRelease() { return outer_ != nullptr ? outer_->Release() : NonDelegatingRelease(); }

    ULONG NonDelegatingAddRef() override { return refs_.fetch_add(1) + 1; }
    ULONG NonDelegatingRelease() override {
        ULONG left = refs_.fetch_sub(1) - 1;
        if (left == 0) delete this;
        return left;
    }
    // Answers IID_IUnknown; a class answers its own interfaces and calls this for the rest.
    NTSTATUS NonDelegatingQueryInterface(REFIID iid, PVOID* object) override {
        if (iid == IID_IUnknown) {
            *object = static_cast<PNONDELEGATINGUNKNOWN>(this);
            NonDelegatingAddRef();
            return STATUS_SUCCESS;
        }
        *object = nullptr;
        return STATUS_INVALID_PARAMETER;
    }
    static void operator delete(void* block) { ExFreePool(block); }

private:
    std::atomic<ULONG> refs_{0};
    PUNKNOWN outer_;
};

// The IUnknown methods of a class derived from CUnknown and one or more interfaces.
#define DECLARE_STD_UNKNOWN()                                                                       \
    NTSTATUS NonDelegatingQueryInterface(REFIID iid, PVOID* object) override;                      \
    NTSTATUS QueryInterface(REFIID iid, PVOID* object) override { return OuterQueryInterface(iid, object); } \
    ULONG AddRef() override { return OuterAddRef(); }                                               \
    ULONG Release() override { return OuterRelease(); }

// Releases an interface pointer if set and clears it.
template <typename T>
void SafeRelease(T*& pointer) {
    if (pointer != nullptr) pointer->Release();
    pointer = nullptr;
}
