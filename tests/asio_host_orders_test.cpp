// The call orders third-party hosts use, replayed on the raw IASIO interface: a framework that
// opens dummy buffers before the real ones, hosts with and without time info, a host that
// ignores reset requests, stop from another thread and from inside bufferSwitch, several driver
// objects in one process in every order, removal and replug, and a host callback that never
// returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/loader_lock.h"
#include "tests/asio_raw_host.h"

namespace {

using raw_host::CreateBuffers;
using raw_host::g_calls;
using raw_host::RawHostTest;

using AsioHostOrders = RawHostTest;

// Streaming is on when callbacks keep coming.
bool Streams(RawHostTest& test, int slot) {
    const uint64_t before = g_calls[slot].periods.load();
    test.system().runFor(machine::Milliseconds(60));
    return g_calls[slot].periods.load() > before + 5;  // 11 periods of 256 frames at 48 kHz
}

TEST_F(AsioHostOrders, DummyBuffersFirstThenTheRealOnes) {
    IASIO* driver = Create();
    g_calls[0].driver = driver;
    ASSERT_TRUE(driver->init(nullptr));
    std::vector<ASIOBufferInfo> infos;
    ASSERT_EQ(CreateBuffers(driver, 0, 1, 1, 256, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(20);
    EXPECT_EQ(driver->stop(), ASE_OK);
    EXPECT_EQ(driver->disposeBuffers(), ASE_OK);

    g_calls[0].reset();
    g_calls[0].driver = driver;
    ASSERT_TRUE(driver->init(nullptr)) << "disposeBuffers closed the device";
    ASSERT_EQ(CreateBuffers(driver, 0, 6, 6, 64, &infos), ASE_OK) << raw_host::ErrorText(driver);
    ASSERT_EQ(driver->start(), ASE_OK);
    EXPECT_TRUE(Streams(*this, 0));
    EXPECT_EQ(g_calls[0].firstPosition.load(), 0) << "a fresh start counts from 0";
    EXPECT_EQ(driver->stop(), ASE_OK);
    EXPECT_EQ(driver->disposeBuffers(), ASE_OK);
    EXPECT_EQ(driver->Release(), 0u);
    EXPECT_EQ(library_->canUnloadNow(), S_OK);
}

// The first callback delivers the half that begins at sample 0, and each later one begins a
// period after the one before, in either callback style.
TEST_F(AsioHostOrders, TimeInfoOnAndOffCountsFromZero) {
    for (AsioLong answer : {1, 0}) {
        SCOPED_TRACE("kAsioSupportsTimeInfo answered " + std::to_string(answer));
        g_calls[0].reset();
        g_calls[0].timeInfoAnswer = answer;
        IASIO* driver = Create();
        g_calls[0].driver = driver;
        ASSERT_TRUE(driver->init(nullptr));
        EXPECT_EQ(driver->future(kAsioCanTimeInfo, nullptr), ASE_SUCCESS) << "time info is delivered";
        EXPECT_EQ(driver->future(kAsioCanTimeCode, nullptr), ASE_NotPresent);
        std::vector<ASIOBufferInfo> infos;
        ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 128, &infos), ASE_OK);
        ASSERT_EQ(driver->start(), ASE_OK);
        RunFor(100);
        ASSERT_EQ(driver->stop(), ASE_OK);
        const uint64_t periods = g_calls[0].periods.load();
        ASSERT_GT(periods, 10u);
        EXPECT_EQ(g_calls[0].timeInfoPeriods.load(), answer == 1 ? periods : 0u);
        EXPECT_EQ(g_calls[0].firstPosition.load(), 0);
        EXPECT_EQ(g_calls[0].lastPosition.load(), static_cast<int64_t>(periods - 1) * 128);
        EXPECT_EQ(driver->disposeBuffers(), ASE_OK);
        driver->Release();
    }
}

// A host that answers reset requests but never acts on them keeps streaming as it was.
TEST_F(AsioHostOrders, AHostThatIgnoresResetsStreamsOn) {
    g_calls[0].timeInfoAnswer = 1;
    IASIO* driver = Create();
    ASSERT_TRUE(driver->init(nullptr));
    std::vector<ASIOBufferInfo> infos;
    ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 256, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(30);
    {
        win32::UserProcess panel("panel");
        win32::UserProcess::Scope in_panel(panel);
        ASSERT_EQ(raw_host::SendPipeRecord("sr48000"), 0u);
    }
    RunFor(30);
    EXPECT_EQ(g_calls[0].resets.load(), 1u);
    EXPECT_EQ(g_calls[0].rateChanges.load(), 1u);
    EXPECT_TRUE(Streams(*this, 0)) << "the reset was the host's to do";
    EXPECT_EQ(driver->stop(), ASE_OK);
    EXPECT_EQ(driver->disposeBuffers(), ASE_OK);
    driver->Release();
}

// A host that stops on a reset request from a thread of its own, and one that stops inside its
// buffer switch: no callback after the stop, and the host can dispose and start over.
TEST_F(AsioHostOrders, StopFromAnotherThreadAndFromInsideTheBufferSwitch) {
    IASIO* driver = Create();
    ASSERT_TRUE(driver->init(nullptr));
    std::vector<ASIOBufferInfo> infos;

    // From inside the callback, at the 20th period.
    g_calls[0].onSwitch = [&](AsioLong) {
        if (g_calls[0].periods.load() == 20) {
            EXPECT_EQ(driver->stop(), ASE_OK);
        }
    };
    ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 64, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(100);
    EXPECT_EQ(g_calls[0].periods.load(), 20u);
    EXPECT_EQ(driver->stop(), ASE_OK) << "the host's own stop after the callback's";
    EXPECT_EQ(driver->disposeBuffers(), ASE_OK);

    // From a thread the host starts when the panel's record asks for a reset.
    g_calls[0].reset();
    static IASIO* stopping = nullptr;
    stopping = driver;
    static HANDLE stopper = nullptr;
    g_calls[0].onMessage = [](AsioLong selector) {
        if (selector != kAsioResetRequest) return;
        stopper = CreateThread(nullptr, 0, [](LPVOID) -> DWORD { return static_cast<DWORD>(stopping->stop()); }, nullptr, 0, nullptr);
    };
    ASSERT_TRUE(driver->init(nullptr));
    ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 64, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(30);
    {
        win32::UserProcess panel("panel");
        win32::UserProcess::Scope in_panel(panel);
        ASSERT_EQ(raw_host::SendPipeRecord("sr48000"), 0u);
    }
    RunFor(50);
    ASSERT_NE(stopper, nullptr);
    ASSERT_EQ(WaitForSingleObject(stopper, 0), WAIT_OBJECT_0) << "stop returned";
    DWORD result = 1;
    GetExitCodeThread(stopper, &result);
    EXPECT_EQ(result, static_cast<DWORD>(ASE_OK));
    CloseHandle(stopper);
    const uint64_t periods = g_calls[0].periods.load();
    RunFor(50);
    EXPECT_EQ(g_calls[0].periods.load(), periods) << "no callback after the stop";
    EXPECT_EQ(driver->disposeBuffers(), ASE_OK);
    ASSERT_TRUE(driver->init(nullptr));
    ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 64, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    EXPECT_TRUE(Streams(*this, 0)) << "and starts over";
    driver->Release();  // while streaming: the release stops and disposes
    EXPECT_EQ(library_->canUnloadNow(), S_OK);
}

// Every order of creating, initialising and releasing two objects, and a set of orders for
// three: the first object initialised while none is active streams, the others' init fails
// with a text, and nothing they do stops or breaks the active one; once it is released, the
// next init succeeds.
struct Step {
    char what;  // 'c' create, 'i' init (and stream when it succeeds), 'r' release
    int object;
};

std::string OrderName(const std::vector<Step>& order) {
    std::string name;
    for (const Step& s : order) name += std::string(1, s.what) + static_cast<char>('A' + s.object) + " ";
    return name;
}

// All interleavings of c, i, r per object, each object's steps in that order.
void Interleavings(int objects, std::vector<int>& done, std::vector<Step>& order, std::vector<std::vector<Step>>* out) {
    if (static_cast<int>(order.size()) == 3 * objects) {
        out->push_back(order);
        return;
    }
    for (int o = 0; o < objects; ++o) {
        int& steps = done[static_cast<size_t>(o)];
        if (steps == 3) continue;
        order.push_back({"cir"[steps], o});
        ++steps;
        Interleavings(objects, done, order, out);
        --steps;
        order.pop_back();
    }
}

class AsioObjects : public RawHostTest {
protected:
    void Replay(const std::vector<Step>& order) {
        SCOPED_TRACE(OrderName(order));
        IASIO* objects[raw_host::kSlots] = {};
        std::vector<ASIOBufferInfo> infos[raw_host::kSlots];
        int active = -1;
        for (const Step& step : order) {
            SCOPED_TRACE(std::string(1, step.what) + static_cast<char>('A' + step.object));
            IASIO*& driver = objects[step.object];
            if (step.what == 'c') {
                driver = Create();
                ASSERT_NE(driver, nullptr);
                EXPECT_EQ(driver->start(), ASE_NotPresent) << "no buffers, no stream";
            } else if (step.what == 'i') {
                const bool initialised = driver->init(nullptr) != 0;
                EXPECT_EQ(initialised, active < 0);
                if (initialised) {
                    active = step.object;
                    ASSERT_EQ(CreateBuffers(driver, step.object, 2, 2, 128, &infos[step.object]), ASE_OK);
                    ASSERT_EQ(driver->start(), ASE_OK);
                } else {
                    EXPECT_NE(raw_host::ErrorText(driver).find("another driver object"), std::string::npos)
                        << raw_host::ErrorText(driver);
                    AsioLong inputs = 0, outputs = 0;
                    EXPECT_EQ(driver->getChannels(&inputs, &outputs), ASE_NotPresent) << "the device is the active one's";
                    EXPECT_EQ(CreateBuffers(driver, step.object, 1, 1, 128, &infos[step.object]), ASE_NotPresent);
                }
            } else {
                EXPECT_EQ(driver->Release(), 0u);
                driver = nullptr;
                if (active == step.object) active = -1;
            }
            if (active >= 0) {
                EXPECT_TRUE(Streams(*this, active)) << "the active object streams on";
                AsioLong inputs = 0, outputs = 0;
                EXPECT_EQ(objects[active]->getChannels(&inputs, &outputs), ASE_OK);
                EXPECT_EQ(inputs, 6);
            }
        }
        EXPECT_EQ(library_->canUnloadNow(), S_OK);
    }
};

TEST_F(AsioObjects, TwoObjectsInEveryOrder) {
    std::vector<int> done(2, 0);
    std::vector<Step> order;
    std::vector<std::vector<Step>> orders;
    Interleavings(2, done, order, &orders);
    ASSERT_EQ(orders.size(), 20u);
    for (const auto& o : orders) {
        Replay(o);
        for (raw_host::Calls& calls : g_calls) calls.reset();
    }
}

TEST_F(AsioObjects, ThreeObjectsInEveryOrderOfInitAndRelease) {
    // Created together; then every order of the three inits, each followed by releases in every
    // order a host may choose: the six init orders × the six release orders.
    std::vector<int> perm = {0, 1, 2};
    do {
        std::vector<int> release = {0, 1, 2};
        do {
            std::vector<Step> order = {{'c', 0}, {'c', 1}, {'c', 2}};
            for (int o : perm) order.push_back({'i', o});
            for (int o : release) order.push_back({'r', o});
            Replay(order);
            for (raw_host::Calls& calls : g_calls) calls.reset();
        } while (std::next_permutation(release.begin(), release.end()));
    } while (std::next_permutation(perm.begin(), perm.end()));
}

// The device goes while streaming: the listener's notice (pumped on the init thread) asks for a
// reset; the host disposes, releases, and after replug a new object streams.
TEST_F(AsioHostOrders, RemovalAndReplug) {
    IASIO* driver = Create();
    ASSERT_TRUE(driver->init(nullptr));
    std::vector<ASIOBufferInfo> infos;
    ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 256, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(50);
    system().unplug();
    RunFor(20);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    EXPECT_EQ(g_calls[0].resets.load(), 1u);
    EXPECT_EQ(driver->stop(), ASE_OK);
    EXPECT_EQ(driver->disposeBuffers(), ASE_OK);
    EXPECT_EQ(driver->Release(), 0u);

    driver = Create();
    EXPECT_FALSE(driver->init(nullptr)) << "no device";
    system().plug();
    RunFor(20);
    ASSERT_TRUE(driver->init(nullptr)) << raw_host::ErrorText(driver);
    g_calls[0].reset();
    ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 256, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    EXPECT_TRUE(Streams(*this, 0));
    EXPECT_EQ(driver->Release(), 0u);
}

// A host callback that does not return: stop() gives up after its bound (2 s) and streaming is
// off; the buffer-switch thread keeps its object, so the host's release does not free what the
// thread uses and the library stays loaded; when the callback returns, the thread ends, the
// object goes and the library may unload.
TEST_F(AsioHostOrders, ACallbackThatDoesNotReturnKeepsItsObjectAndTheLibrary) {
    static HANDLE release_callback = nullptr;
    release_callback = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    IASIO* driver = Create();
    ASSERT_TRUE(driver->init(nullptr));
    std::vector<ASIOBufferInfo> infos;
    g_calls[0].onSwitch = [](AsioLong) {
        if (g_calls[0].periods.load() == 10) WaitForSingleObject(release_callback, INFINITE);
    };
    ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 64, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(50);
    ASSERT_EQ(g_calls[0].periods.load(), 10u) << "held in the 10th callback";

    const DWORD before = GetTickCount();
    EXPECT_EQ(driver->stop(), ASE_OK);
    const DWORD waited = GetTickCount() - before;
    EXPECT_GE(waited, 2000u);
    EXPECT_LE(waited, 2100u) << "stop is bounded";
    EXPECT_EQ(driver->disposeBuffers(), ASE_InvalidMode) << "the thread still uses the buffers";
    EXPECT_EQ(driver->start(), ASE_InvalidMode) << "no second thread beside the held one";
    EXPECT_EQ(driver->Release(), 0u) << "the host let go; the object waits for its thread";
    EXPECT_EQ(library_->canUnloadNow(), S_FALSE);

    SetEvent(release_callback);
    RunFor(20);
    EXPECT_EQ(g_calls[0].periods.load(), 10u) << "no callback after the stop";
    EXPECT_EQ(library_->canUnloadNow(), S_OK) << "the thread ended and took its object with it";
    CloseHandle(release_callback);

    IASIO* next = Create();
    ASSERT_TRUE(next->init(nullptr)) << raw_host::ErrorText(next);
    g_calls[0].reset();
    ASSERT_EQ(CreateBuffers(next, 0, 2, 2, 64, &infos), ASE_OK);
    ASSERT_EQ(next->start(), ASE_OK);
    EXPECT_TRUE(Streams(*this, 0));
    next->Release();
}

// The library's entry point runs under the loader lock: unloading the driver after it served a
// stream and its pipe waits for nothing there (DllCanUnloadNow ended the pipe server before),
// while a library whose entry point waits for a thread is caught.
TEST_F(AsioHostOrders, TheEntryPointWaitsForNothingUnderTheLoaderLock) {
    static std::vector<std::string> calls;
    calls.clear();
    const win32::LoaderLockReaction previous = win32::SetLoaderLockReaction([](const std::string& call) { calls.push_back(call); });
    IASIO* driver = Create();
    ASSERT_TRUE(driver->init(nullptr));
    std::vector<ASIOBufferInfo> infos;
    ASSERT_EQ(CreateBuffers(driver, 0, 2, 2, 128, &infos), ASE_OK);
    ASSERT_EQ(driver->start(), ASE_OK);
    RunFor(20);
    EXPECT_EQ(driver->Release(), 0u);
    library_.reset();  // DllCanUnloadNow, then the unload
    EXPECT_TRUE(calls.empty()) << calls.front();

    std::string error;
    auto wrong = asio_host::DriverLibrary::load(PELLOR_WRONG_ENTRY_LIBRARY, &error);
    ASSERT_NE(wrong, nullptr) << error;
    wrong.reset();
    EXPECT_EQ(calls, std::vector<std::string>{"WaitForSingleObject"});
    win32::SetLoaderLockReaction(previous);
}

}  // namespace
