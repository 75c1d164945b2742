// The driver library through the loader, as a host meets it: class objects, interfaces,
// reference counts and whether the library may go.
#include <gtest/gtest.h>

#include "tests/asio_host_fixture.h"

namespace {

using asio_test::AsioHostTest;

// {90FF1FE9-EB34-413A-AC9E-0A173D1A2145}
constexpr CLSID kDriverClass = {0x90FF1FE9, 0xEB34, 0x413A, {0xAC, 0x9E, 0x0A, 0x17, 0x3D, 0x1A, 0x21, 0x45}};
constexpr CLSID kOtherClass = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};

class AsioCom : public AsioHostTest {
protected:
    void SetUp() override {
        AsioHostTest::SetUp();
        std::string error;
        library_ = asio_host::DriverLibrary::load(Entry().libraryPath, &error);
        ASSERT_NE(library_, nullptr) << error;
    }
    void TearDown() override {
        library_.reset();
        AsioHostTest::TearDown();
    }
    std::unique_ptr<asio_host::DriverLibrary> library_;
};

TEST_F(AsioCom, TheClassObjectIsGivenOnlyForTheDriverClassAndFactoryInterfaces) {
    struct Case {
        const char* what;
        CLSID clsid;
        IID iid;
        HRESULT expected;
    } cases[] = {
        {"unknown class", kOtherClass, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {"driver class, other interface", kDriverClass, kDriverClass, E_NOINTERFACE},
        {"driver class, IClassFactory", kDriverClass, IID_IClassFactory, S_OK},
        {"driver class, IUnknown", kDriverClass, IID_IUnknown, S_OK},
    };
    for (const Case& c : cases) {
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(library_->getClassObject(c.clsid, c.iid, &object), c.expected) << c.what;
        if (c.expected == S_OK) {
            ASSERT_NE(object, nullptr) << c.what;
            EXPECT_EQ(static_cast<IUnknown*>(object)->Release(), 0u) << c.what;
        } else {
            EXPECT_EQ(object, nullptr) << c.what;
        }
    }
    EXPECT_EQ(library_->canUnloadNow(), S_OK);
}

TEST_F(AsioCom, TheDriverCountsItsReferencesAndTheLibraryWaitsForThemAndForLocks) {
    IClassFactory* factory = nullptr;
    ASSERT_EQ(library_->getClassObject(kDriverClass, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);

    void* refused = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->CreateInstance(nullptr, kOtherClass, &refused), E_NOINTERFACE);
    EXPECT_EQ(refused, nullptr);
    IUnknown* outer = static_cast<IUnknown*>(factory);  // any non-null outer
    EXPECT_EQ(factory->CreateInstance(outer, kDriverClass, &refused), E_NOINTERFACE) << "aggregation only through IUnknown";
    EXPECT_EQ(factory->CreateInstance(nullptr, kDriverClass, nullptr), E_POINTER);

    IASIO* driver = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, kDriverClass, reinterpret_cast<void**>(&driver)), S_OK);
    EXPECT_EQ(driver->AddRef(), 2u) << "one reference after creation";
    EXPECT_EQ(driver->Release(), 1u);
    IUnknown* unknown = nullptr;
    ASSERT_EQ(driver->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    EXPECT_EQ(unknown->AddRef(), 3u) << "IUnknown is the same object";
    unknown->Release();
    IASIO* again = nullptr;
    ASSERT_EQ(unknown->QueryInterface(kDriverClass, reinterpret_cast<void**>(&again)), S_OK);
    EXPECT_EQ(again, driver);
    again->Release();
    unknown->Release();

    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    factory->Release();
    EXPECT_EQ(library_->canUnloadNow(), S_FALSE) << "a driver lives and the server is locked";
    EXPECT_EQ(driver->Release(), 0u);
    EXPECT_EQ(library_->canUnloadNow(), S_FALSE) << "still locked";
    ASSERT_EQ(library_->getClassObject(kDriverClass, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    factory->LockServer(FALSE);
    factory->Release();
    EXPECT_EQ(library_->canUnloadNow(), S_OK);
}

TEST_F(AsioCom, EachProcessGetsItsOwnCopyOfTheLibrary) {
    std::string error;
    auto second = asio_host::DriverLibrary::load(Entry().libraryPath, &error);
    ASSERT_NE(second, nullptr) << error;
    IASIO* driver = nullptr;
    ASSERT_EQ(library_->createDriver(kDriverClass, &driver), S_OK);
    EXPECT_EQ(library_->canUnloadNow(), S_FALSE);
    EXPECT_EQ(second->canUnloadNow(), S_OK) << "the other load has no object";
    driver->Release();
}

}  // namespace
