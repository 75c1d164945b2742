// A host of an ASIO driver, behaving as the hosts users run do: it finds the driver in the
// registry, loads its library and creates it through the class factory; it probes in the order
// hosts use (init, driver name, channels, buffer sizes, sample rate, outputReady, canSampleRate
// over every rate, latencies, createBuffers, latencies again, start); it takes bufferSwitch or
// bufferSwitchTimeInfo (its answer to kAsioSupportsTimeInfo is an option, since hosts answer
// both ways), answers kAsioSelectorSupported, and handles kAsioResetRequest the way hosts do:
// the callback only notes it, and the host's own thread (service()) disposes and initialises
// the driver again.
//
// Every call runs in the calling thread's process of the machine; one session per process.
// Callbacks come as plain functions, so each live session takes one of a few callback slots.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/asio/asio.h"
#include "platform/asio/asio_registry.h"
#include "platform/asio/driver_loader.h"

namespace asio_tool {

struct HostOptions {
    bool timeInfo = true;        // answer kAsioSupportsTimeInfo with 1
    bool latencyNotices = true;  // answer kAsioSelectorSupported for kAsioLatenciesChanged with 1
    int32_t bufferFrames = 0;    // 0: the driver's preferred size
    std::vector<int32_t> inputs{0, 1};   // channels to create
    std::vector<int32_t> outputs{0, 1};
};

struct ChannelName {
    bool input;
    int32_t channel;
    std::string name;
};

// What the probes found (ASE codes as returned).
struct Capabilities {
    std::string driverName;
    int32_t driverVersion = 0;
    int32_t inputChannels = 0, outputChannels = 0;
    int32_t minSize = 0, maxSize = 0, preferredSize = 0, granularity = 0;
    double sampleRate = 0;
    ASIOError outputReady = 0;
    std::vector<double> rates;  // every rate canSampleRate accepted
    int32_t inputLatency = 0, outputLatency = 0;            // before createBuffers
    int32_t inputLatencyRunning = 0, outputLatencyRunning = 0;  // after it
    std::vector<ChannelName> channels;
};

// What the host has seen from the driver, counted (any thread).
struct HostEvents {
    std::atomic<uint64_t> periods{0};
    std::atomic<uint64_t> resetRequests{0};
    std::atomic<uint64_t> resyncRequests{0};
    std::atomic<uint64_t> resets{0};  // resets the host carried out
    std::atomic<uint64_t> bufferSizeChanges{0};
    std::atomic<uint64_t> latencyChanges{0};
    std::atomic<uint64_t> rateChangedFlags{0};  // bufferSwitchTimeInfo records with kSampleRateChanged
    std::atomic<double> lastRateChange{0};      // sampleRateDidChange's argument
    std::atomic<uint64_t> rateChanges{0};
};

// One period's buffers, by created channel in the order of HostOptions.
struct Period {
    int64_t position;  // frames since start of the period's first frame
    int32_t frames;
    std::vector<const int32_t*> inputs;
    std::vector<int32_t*> outputs;
};
using PeriodProcess = std::function<void(const Period&)>;

class HostSession {
public:
    explicit HostSession(HostOptions options);
    ~HostSession();  // stops, disposes and releases what is still held
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Loads the driver of `entry` and creates it; false with the reason.
    bool open(const asio_host::AsioDriverEntry& entry, std::string* error);
    // init and the probes up to the latencies; false (driver's text in *error) when init fails.
    bool init(std::string* error);
    // createBuffers, the latencies again, start; false with the reason.
    bool start(PeriodProcess process, std::string* error);
    void stop();            // stop and disposeBuffers
    void close();           // Release the driver and unload the library

    // The host's own thread: carries out a pending reset (dispose, release, create, init,
    // createBuffers, start, with the same processing) and pumps the thread's window messages.
    // Returns true when a reset was carried out.
    bool service();

    IASIO* driver() const { return driver_; }
    const Capabilities& capabilities() const { return caps_; }
    const HostEvents& events() const { return events_; }
    int32_t bufferFrames() const { return bufferFrames_; }
    bool running() const { return running_; }
    const std::string& lastError() const { return lastError_; }

    // Callback entry points (by slot).
    void onBufferSwitch(AsioLong index);
    void onRateChange(ASIOSampleRate rate);
    AsioLong onMessage(AsioLong selector, AsioLong value);
    ASIOTime* onBufferSwitchTimeInfo(ASIOTime* time, AsioLong index);

private:
    bool createAndInit(std::string* error);
    bool createBuffersAndStart(std::string* error);
    void disposeDriver();

    HostOptions options_;
    int slot_ = -1;
    asio_host::AsioDriverEntry entry_;
    CLSID clsid_{};
    std::unique_ptr<asio_host::DriverLibrary> library_;
    IASIO* driver_ = nullptr;
    Capabilities caps_;
    HostEvents events_;
    std::vector<ASIOBufferInfo> buffers_;
    ASIOCallbacks callbacks_{};
    PeriodProcess process_;
    int32_t bufferFrames_ = 0;
    int64_t position_ = 0;
    bool buffersCreated_ = false;
    bool running_ = false;
    std::atomic<bool> resetPending_{false};
    std::atomic<bool> sizeChanged_{false};
    std::string lastError_;
};

// The ASIO drivers in the registry of the machine the program runs on (its own or the one it
// attached to).
std::vector<asio_host::AsioDriverEntry> listDrivers();
// The entry of the driver called `name` (by key name or description; the first when empty);
// false when none is found.
bool findDriver(const std::string& name, asio_host::AsioDriverEntry* entry);

}  // namespace asio_tool
