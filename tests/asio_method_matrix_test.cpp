// Every IASIO method in every state of a driver object, with hostile arguments: each cell checks
// the result, that the state held (a running object keeps streaming), and, once the object is
// released, that no handle and no object was left and a fresh object streams.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/asio_raw_host.h"

namespace {

using raw_host::g_calls;

enum class State { Created, Initialised, Prepared, Running, Stopped, Disposed };
constexpr State kStates[] = {State::Created, State::Initialised, State::Prepared, State::Running, State::Stopped, State::Disposed};

const char* Name(State s) {
    switch (s) {
        case State::Created: return "created";
        case State::Initialised: return "initialised";
        case State::Prepared: return "buffers created";
        case State::Running: return "running";
        case State::Stopped: return "stopped";
        case State::Disposed: return "disposed";
    }
    return "?";
}

constexpr ASIOError kWrong = 1;  // a row's own check failed (what it wrote, how long it took)

struct Row {
    const char* what;
    std::function<ASIOError(IASIO*)> call;
    std::function<ASIOError(State)> expected;
};

ASIOError Always(ASIOError e, State) { return e; }

// createBuffers with `infos`, `count` and `frames`: refused while running, else `refusal`.
Row BufferRow(const char* what, std::vector<ASIOBufferInfo> infos, AsioLong count, AsioLong frames, ASIOError refusal,
              bool null_callbacks = false) {
    return {what,
            [=](IASIO* d) mutable {
                return d->createBuffers(infos.empty() ? nullptr : infos.data(), count, frames,
                                        null_callbacks ? nullptr : raw_host::CallbacksFor(0));
            },
            [=](State s) { return s == State::Running ? ASE_InvalidMode : refusal; }};
}

std::vector<ASIOBufferInfo> Inputs(std::initializer_list<AsioLong> channels) {
    std::vector<ASIOBufferInfo> infos;
    for (AsioLong c : channels) infos.push_back({ASIOTrue, c, {}});
    return infos;
}

// Runs `call` and says whether the machine's clock moved meanwhile (a call that must return at once).
ASIOError AtOnce(const std::function<ASIOError()>& call) {
    const DWORD before = GetTickCount();
    const ASIOError result = call();
    return GetTickCount() == before ? result : kWrong;
}

std::vector<Row> Rows() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ASIOBufferInfo> two = {{ASIOTrue, 0, {}}, {ASIOFalse, 0, {}}};
    std::vector<ASIOBufferInfo> thirteen(13, ASIOBufferInfo{ASIOFalse, 0, {}});
    for (int i = 0; i < 13; ++i) thirteen[static_cast<size_t>(i)] = {i < 6 ? ASIOTrue : ASIOFalse, i % 6, {}};
    std::vector<Row> rows = {
        {"getDriverName, getErrorMessage (null)", [](IASIO* d) -> ASIOError { d->getDriverName(nullptr); d->getErrorMessage(nullptr); return ASE_OK; },
         [](State s) { return Always(ASE_OK, s); }},
        {"getChannels (null)", [](IASIO* d) -> ASIOError { return d->getChannels(nullptr, nullptr); }, [](State s) { return Always(ASE_InvalidParameter, s); }},
        {"getLatencies (null)", [](IASIO* d) -> ASIOError { return d->getLatencies(nullptr, nullptr); }, [](State s) { return Always(ASE_InvalidParameter, s); }},
        {"getBufferSize (null)", [](IASIO* d) -> ASIOError { return d->getBufferSize(nullptr, nullptr, nullptr, nullptr); },
         [](State s) { return Always(ASE_InvalidParameter, s); }},
        {"canSampleRate (NaN, 0, -48000, 1e300, 48000.5)",
         [nan](IASIO* d) -> ASIOError {
             for (double rate : {nan, 0.0, -48000.0, 1e300, 48000.5})
                 if (d->canSampleRate(rate) != ASE_NoClock) return kWrong;
             return ASE_NoClock;
         },
         [](State s) { return Always(ASE_NoClock, s); }},
        {"getSampleRate (null)", [](IASIO* d) -> ASIOError { return d->getSampleRate(nullptr); }, [](State s) { return Always(ASE_InvalidParameter, s); }},
        {"getSampleRate is the device's, never 100 Hz",
         [](IASIO* d) -> ASIOError {
             ASIOSampleRate rate = 0;
             const ASIOError e = d->getSampleRate(&rate);
             return e == ASE_OK && rate != 48000 ? kWrong : e;
         },
         [](State s) { return Always(ASE_OK, s); }},
        {"setSampleRate (NaN, 0, -48000, 1e12)",
         [nan](IASIO* d) -> ASIOError {
             for (double rate : {nan, 0.0, -48000.0, 1e12})
                 if (d->setSampleRate(rate) != ASE_NoClock) return kWrong;
             return ASE_NoClock;
         },
         [](State s) { return Always(ASE_NoClock, s); }},
        {"getClockSources (null)", [](IASIO* d) -> ASIOError { return d->getClockSources(nullptr, nullptr); },
         [](State s) { return Always(ASE_InvalidParameter, s); }},
        {"getClockSources (room for none)",
         [](IASIO* d) -> ASIOError {
             ASIOClockSource record;
             std::memset(&record, 0x5A, sizeof(record));
             AsioLong count = 0;
             const ASIOError e = d->getClockSources(&record, &count);
             const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
             for (size_t i = 0; i < sizeof(record); ++i)
                 if (bytes[i] != 0x5A) return kWrong;
             return count == 1 ? e : kWrong;
         },
         [](State s) { return Always(ASE_OK, s); }},
        {"setClockSource (-1, 1, INT_MIN)",
         [](IASIO* d) -> ASIOError {
             for (AsioLong reference : {-1, 1, INT_MIN})
                 if (d->setClockSource(reference) != ASE_NotPresent) return kWrong;
             return ASE_NotPresent;
         },
         [](State s) { return Always(ASE_NotPresent, s); }},
        {"getSamplePosition (null)", [](IASIO* d) -> ASIOError { return d->getSamplePosition(nullptr, nullptr); },
         [](State s) { return Always(ASE_InvalidParameter, s); }},
        {"getChannelInfo (null)", [](IASIO* d) -> ASIOError { return d->getChannelInfo(nullptr); }, [](State s) { return Always(ASE_InvalidParameter, s); }},
        {"getChannelInfo (-1, 6, INT_MIN, INT_MAX)",
         [](IASIO* d) -> ASIOError {
             for (AsioLong channel : {-1, 6, INT_MIN, INT_MAX})
                 for (ASIOBool input : {ASIOTrue, ASIOFalse}) {
                     ASIOChannelInfo info{channel, input, 0, 0, 0, {}};
                     if (d->getChannelInfo(&info) != ASE_InvalidParameter) return kWrong;
                 }
             return ASE_InvalidParameter;
         },
         [](State s) { return Always(ASE_InvalidParameter, s); }},
        BufferRow("createBuffers (0 frames)", two, 2, 0, ASE_InvalidMode),
        BufferRow("createBuffers (31 frames)", two, 2, 31, ASE_InvalidMode),
        BufferRow("createBuffers (48 frames)", two, 2, 48, ASE_InvalidMode),
        BufferRow("createBuffers (4096 frames)", two, 2, 4096, ASE_InvalidMode),
        BufferRow("createBuffers (8192 frames)", two, 2, 8192, ASE_InvalidMode),
        BufferRow("createBuffers (2^28 frames)", two, 2, 1 << 28, ASE_InvalidMode),
        BufferRow("createBuffers (INT32_MIN frames)", two, 2, INT32_MIN, ASE_InvalidMode),
        BufferRow("createBuffers (-256 frames)", two, 2, -256, ASE_InvalidMode),
        BufferRow("createBuffers (an input twice)", Inputs({1, 1}), 2, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (channel -1)", Inputs({-1}), 1, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (channel 6)", Inputs({6}), 1, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (channel INT_MIN)", Inputs({INT_MIN}), 1, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (13 infos for 12 channels)", thirteen, 13, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (count 0)", two, 0, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (count -1)", two, -1, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (count INT_MAX)", two, INT_MAX, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (no infos)", {}, 2, 256, ASE_InvalidParameter),
        BufferRow("createBuffers (no callbacks)", two, 2, 256, ASE_InvalidParameter, true),
        {"future (every selector, null)",
         [](IASIO* d) -> ASIOError {
             std::vector<AsioLong> selectors = {0, -1, INT_MIN, INT_MAX, kAsioSetIoFormat, kAsioGetIoFormat, kAsioCanDoIoFormat,
                                                kAsioCanReportOverload, kAsioGetInternalBufferSamples, kAsioSupportsInputResampling};
             for (AsioLong s = kAsioEnableTimeCodeRead; s <= kAsioOptionalOne; ++s) selectors.push_back(s);
             for (AsioLong s : selectors)
                 if (d->future(s, nullptr) != (s == kAsioCanTimeInfo ? ASE_SUCCESS : ASE_NotPresent)) return kWrong;
             return ASE_OK;
         },
         [](State s) { return Always(ASE_OK, s); }},
        {"outputReady", [](IASIO* d) -> ASIOError { return d->outputReady(); }, [](State s) { return Always(ASE_NotPresent, s); }},
        {"start (at once)", [](IASIO* d) -> ASIOError { return AtOnce([d] { return d->start(); }); },
         [](State s) {
             return s == State::Prepared || s == State::Running || s == State::Stopped ? ASE_OK : ASE_NotPresent;
         }},
        {"stop", [](IASIO* d) -> ASIOError { return d->stop(); }, [](State s) { return Always(ASE_OK, s); }},
        {"stop twice (the second at once)", [](IASIO* d) -> ASIOError { d->stop(); return AtOnce([d] { return d->stop(); }); },
         [](State s) { return Always(ASE_OK, s); }},
        {"disposeBuffers",
         [](IASIO* d) -> ASIOError { return d->disposeBuffers(); },
         [](State s) {
             return s == State::Prepared || s == State::Running || s == State::Stopped ? ASE_OK
                    : s == State::Initialised                                           ? ASE_InvalidMode
                                                                                        : ASE_NotPresent;
         }},
        {"init again", [](IASIO* d) -> ASIOError { return d->init(nullptr) ? ASE_OK : kWrong; }, [](State s) { return Always(ASE_OK, s); }},
    };
    return rows;
}

// Rows after which a running object no longer streams (they stop it or its buffers).
bool EndsStreaming(const std::string& what) { return what.rfind("stop", 0) == 0 || what == "disposeBuffers"; }

class AsioMethodMatrix : public raw_host::RawHostTest {
protected:
    IASIO* Enter(State state) {
        g_calls[0].reset();
        IASIO* driver = Create();
        if (state == State::Created) return driver;
        EXPECT_TRUE(driver->init(nullptr));
        if (state == State::Initialised) return driver;
        EXPECT_EQ(raw_host::CreateBuffers(driver, 0, 2, 2, 128, &infos_), ASE_OK);
        if (state == State::Prepared) return driver;
        if (state == State::Disposed) {
            EXPECT_EQ(driver->disposeBuffers(), ASE_OK);
            return driver;
        }
        EXPECT_EQ(driver->start(), ASE_OK);
        RunFor(20);
        if (state == State::Stopped) {
            EXPECT_EQ(driver->stop(), ASE_OK);
        }
        return driver;
    }
    bool Streams() {
        const uint64_t before = g_calls[0].periods.load();
        RunFor(30);
        return g_calls[0].periods.load() > before + 5;
    }
    std::vector<ASIOBufferInfo> infos_;
};

TEST_F(AsioMethodMatrix, EveryMethodInEveryStateWithHostileArguments) {
    ASSERT_EQ(library_->canUnloadNow(), S_OK);
    const size_t handles = process().handleCount();
    for (const Row& row : Rows()) {
        for (State state : kStates) {
            SCOPED_TRACE(std::string(row.what) + " while " + Name(state));
            IASIO* driver = Enter(state);
            ASSERT_NE(driver, nullptr);
            EXPECT_EQ(row.call(driver), row.expected(state));
            if (state == State::Running && !EndsStreaming(row.what)) {
                EXPECT_TRUE(Streams()) << "the call changed nothing for the stream";
            }
            EXPECT_EQ(driver->Release(), 0u);
            EXPECT_EQ(library_->canUnloadNow(), S_OK) << "no object left";
            EXPECT_EQ(process().handleCount(), handles) << "no handle left";
        }
    }
    IASIO* fresh = Enter(State::Running);
    EXPECT_TRUE(Streams()) << "a fresh object streams afterwards";
    fresh->Release();
}

// Without a device: what needs it says so, the rate is not set, and nothing reports a rate.
TEST_F(AsioMethodMatrix, WithoutADeviceWhatNeedsItIsNotPresent) {
    system().unplug();
    RunFor(20);
    IASIO* driver = Create();
    EXPECT_FALSE(driver->init(nullptr));
    EXPECT_NE(raw_host::ErrorText(driver).find("no hardware!?"), std::string::npos);
    ASIOSampleRate rate = 0;
    EXPECT_EQ(driver->getSampleRate(&rate), ASE_NotPresent);
    EXPECT_EQ(rate, 0) << "no rate made up";
    EXPECT_EQ(driver->setSampleRate(48000), ASE_NotPresent);
    EXPECT_EQ(driver->canSampleRate(48000), ASE_NotPresent);
    AsioLong a = 0, b = 0, c = 0, d = 0;
    EXPECT_EQ(driver->getChannels(&a, &b), ASE_NotPresent);
    EXPECT_EQ(driver->getBufferSize(&a, &b, &c, &d), ASE_NotPresent);
    EXPECT_EQ(raw_host::CreateBuffers(driver, 0, 1, 1, 256, &infos_), ASE_NotPresent);
    EXPECT_EQ(driver->start(), ASE_NotPresent);
    EXPECT_EQ(driver->stop(), ASE_OK);
    EXPECT_EQ(driver->disposeBuffers(), ASE_NotPresent);
    EXPECT_EQ(driver->Release(), 0u);
    EXPECT_EQ(library_->canUnloadNow(), S_OK);

    system().plug();
    RunFor(20);
    IASIO* fresh = Enter(State::Running);
    EXPECT_TRUE(Streams()) << "a fresh object streams once the device is back";
    fresh->Release();
}

}  // namespace
