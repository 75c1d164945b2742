// The COM model of the port-class library: IUnknown, interface IDs compared as GUIDs, and a
// reference-counted base for objects that carry several interface tables. Objects live in
// pool: `new (NonPagedPool, tag) Class(...)` returns zeroed memory or nullptr.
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

// Zeroed pool memory for a port-class object; nullptr (no constructor run) when the pool is empty.
void* operator new(size_t bytes, POOL_TYPE pool, ULONG tag) noexcept;
void operator delete(void* block, POOL_TYPE pool, ULONG tag) noexcept;

// The non-delegating reference count every port-class object shares; starts at one for the
// creator's reference.
class CUnknown {
public:
    ULONG NonDelegatingAddRef() { return refs_.fetch_add(1) + 1; }
    ULONG NonDelegatingRelease() {
        ULONG left = refs_.fetch_sub(1) - 1;
        if (left == 0) delete this;
        return left;
    }
    static void operator delete(void* block) { ExFreePool(block); }

protected:
    CUnknown() = default;
    virtual ~CUnknown() = default;

private:
    std::atomic<ULONG> refs_{1};
};

// AddRef and Release of an object derived from CUnknown and one or more interfaces.
#define DECLARE_STD_UNKNOWN()                                                   \
    NTSTATUS QueryInterface(REFIID iid, PVOID* object) override;                \
    ULONG AddRef() override { return NonDelegatingAddRef(); }                   \
    ULONG Release() override { return NonDelegatingRelease(); }

// Releases an interface pointer if set and clears it.
template <typename T>
void SafeRelease(T*& pointer) {
    if (pointer != nullptr) pointer->Release();
    pointer = nullptr;
}
