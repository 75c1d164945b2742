// The in-process COM server: the base classes every object of this library derives from, the
// class factory, and the table of creatable classes that DllGetClassObject searches.
//
// Objects follow the aggregatable-COM pattern: each carries a non-delegating IUnknown with its
// own reference count; its public interfaces forward QueryInterface, AddRef and Release to the
// controlling unknown, which is the outer object when aggregated and the non-delegating unknown
// otherwise. The library may unload when no object lives and no server lock is held.
#pragma once

#include <atomic>

#include "platform/asio/com.h"

// The non-delegating IUnknown, in the same slot order as IUnknown.
struct INonDelegatingUnknown {
    virtual HRESULT STDMETHODCALLTYPE NonDelegatingQueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG STDMETHODCALLTYPE NonDelegatingAddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE NonDelegatingRelease() = 0;

protected:
    ~INonDelegatingUnknown() = default;
};

// Counts the live objects of the library (DllCanUnloadNow).
class CBaseObject {
public:
    CBaseObject() { objectCount.fetch_add(1); }
    CBaseObject(const CBaseObject&) = delete;
    CBaseObject& operator=(const CBaseObject&) = delete;
    virtual ~CBaseObject() { objectCount.fetch_sub(1); }

    static inline std::atomic<long> objectCount{0};
};

class CUnknown : public INonDelegatingUnknown, public CBaseObject {
public:
    // `outer` aggregates the object; null makes it its own controlling unknown.
    CUnknown(const char* name, IUnknown* outer);
    ~CUnknown() override = default;

    // IID_IUnknown: the non-delegating unknown; anything else: E_NOINTERFACE.
    HRESULT STDMETHODCALLTYPE NonDelegatingQueryInterface(REFIID iid, void** object) override;
    // Both return max(count, 1), as COM callers expect a count only as a hint.
    ULONG STDMETHODCALLTYPE NonDelegatingAddRef() override;
    // Deletes the object when the count reaches 0 (and returns 0).
    ULONG STDMETHODCALLTYPE NonDelegatingRelease() override;

protected:
    IUnknown* owner() const { return owner_; }
    // Called when the last reference went, before the object is deleted: false when the object
    // deletes itself later (it still has work in flight that uses it).
    virtual bool lastReferenceReleased() { return true; }

private:
    // The non-delegating unknown in IUnknown form, handed out for IID_IUnknown: its three
    // slots are the non-delegating ones, so an aggregating outer object (or a host asking for
    // IUnknown) controls this object's own lifetime through it.
    struct Inner final : IUnknown {
        explicit Inner(CUnknown* object) : object_(object) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
            return object_->NonDelegatingQueryInterface(iid, out);
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return object_->NonDelegatingAddRef(); }
        ULONG STDMETHODCALLTYPE Release() override { return object_->NonDelegatingRelease(); }
        CUnknown* object_;
    };

    Inner inner_{this};
    IUnknown* owner_;  // the controlling unknown: the outer object or &inner_
    std::atomic<long> refCount_{0};
};

// One creatable class: what DllGetClassObject finds by class identifier.
struct CFactoryTemplate {
    const wchar_t* name;
    const CLSID* clsid;
    // Creates the object aggregated in `outer`; may set *result to a failure (the factory then
    // deletes the object). Null when out of memory.
    CUnknown* (*create)(IUnknown* outer, HRESULT* result);
};

// A factory is a live object of the library too: a host that holds one may still create.
class CClassFactory final : public IClassFactory, public CBaseObject {
public:
    explicit CClassFactory(const CFactoryTemplate* entry) : entry_(entry) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;  // deletes the factory at 0
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

    // Server locks held by hosts (LockServer).
    static inline std::atomic<long> lockCount{0};

private:
    const CFactoryTemplate* entry_;
    long refCount_ = 0;
};

// The classes this server creates (defined beside the driver object).
extern const CFactoryTemplate g_Templates[];
extern const int g_cTemplates;

// Called by DllCanUnloadNow when no object, factory or lock is left: ends what the library runs
// on its own (threads, registrations) and says whether it may go now (dll_entry.cpp).
bool LibraryReadyToUnload();
