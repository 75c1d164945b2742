#include "AsioDrv/com_server.h"

#include <algorithm>
#include <new>

CUnknown::CUnknown(const char* /*name*/, IUnknown* outer) : owner_(outer != nullptr ? outer : &inner_) {}

HRESULT STDMETHODCALLTYPE CUnknown::NonDelegatingQueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown)) {
        *object = static_cast<IUnknown*>(&inner_);
        NonDelegatingAddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CUnknown::NonDelegatingAddRef() {
    const long count = refCount_.fetch_add(1) + 1;
    return static_cast<ULONG>(std::max(count, 1L));
}

ULONG STDMETHODCALLTYPE CUnknown::NonDelegatingRelease() {
    const long count = refCount_.fetch_sub(1) - 1;
    if (count == 0) {
        refCount_.store(1);  // releases made while the destructor runs must not delete again
        if (lastReferenceReleased()) delete this;
        return 0;
    }
    return static_cast<ULONG>(std::max(count, 1L));
}

HRESULT STDMETHODCALLTYPE CClassFactory::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IClassFactory)) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CClassFactory::AddRef() { return static_cast<ULONG>(++refCount_); }

ULONG STDMETHODCALLTYPE CClassFactory::Release() {
    const long count = --refCount_;
    if (count == 0) delete this;
    return static_cast<ULONG>(count);
}

HRESULT STDMETHODCALLTYPE CClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr && !IsEqualGUID(iid, IID_IUnknown)) return E_NOINTERFACE;  // aggregation only through IUnknown
    HRESULT result = S_OK;
    CUnknown* created = entry_->create(outer, &result);
    if (created == nullptr) return E_OUTOFMEMORY;
    if (FAILED(result)) {
        delete created;
        return result;
    }
    // The query decides the object's fate: a missing interface releases it again to 0.
    created->NonDelegatingAddRef();
    result = created->NonDelegatingQueryInterface(iid, object);
    created->NonDelegatingRelease();
    return result;
}

HRESULT STDMETHODCALLTYPE CClassFactory::LockServer(BOOL lock) {
    lockCount += lock ? 1 : -1;
    return S_OK;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!IsEqualGUID(iid, IID_IUnknown) && !IsEqualGUID(iid, IID_IClassFactory)) return E_NOINTERFACE;
    for (int i = 0; i < g_cTemplates; ++i) {
        if (!IsEqualGUID(clsid, *g_Templates[i].clsid)) continue;
        auto* factory = new (std::nothrow) CClassFactory(&g_Templates[i]);
        if (factory == nullptr) return E_OUTOFMEMORY;
        factory->AddRef();
        *object = static_cast<IClassFactory*>(factory);
        return S_OK;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

// Not called under the loader lock: here the library may wait for what it started to end.
STDAPI DllCanUnloadNow() {
    if (CClassFactory::lockCount.load() > 0 || CBaseObject::objectCount.load() != 0) return S_FALSE;
    return LibraryReadyToUnload() ? S_OK : S_FALSE;
}
