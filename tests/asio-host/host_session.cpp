#include "tests/asio-host/host_session.h"

#include <array>
#include <mutex>

namespace asio_tool {

namespace {

// The rates hosts commonly ask about, written out rather than taken from the device's table so
// that the capabilities show what the driver answers for each. literal rates: a host's own list
constexpr double kProbeRates[] = {8000, 11025, 22050, 32000, 44100, 48000, 88200, 96000, 176400, 192000, 352800, 384000};

// Callback slots: the contract's callbacks carry no context, so each live session takes a slot
// whose functions reach it.
constexpr int kSlots = 4;
std::array<std::atomic<HostSession*>, kSlots> g_sessions{};

template <int Slot>
struct Callbacks {
    static void bufferSwitch(AsioLong index, ASIOBool) { g_sessions[Slot].load()->onBufferSwitch(index); }
    static void rateChange(ASIOSampleRate rate) { g_sessions[Slot].load()->onRateChange(rate); }
    static AsioLong message(AsioLong selector, AsioLong value, void*, double*) {
        return g_sessions[Slot].load()->onMessage(selector, value);
    }
    static ASIOTime* timeInfo(ASIOTime* time, AsioLong index, ASIOBool) {
        return g_sessions[Slot].load()->onBufferSwitchTimeInfo(time, index);
    }
    static ASIOCallbacks table() { return {bufferSwitch, rateChange, message, timeInfo}; }
};

ASIOCallbacks CallbacksOf(int slot) {
    switch (slot) {
        case 0: return Callbacks<0>::table();
        case 1: return Callbacks<1>::table();
        case 2: return Callbacks<2>::table();
        default: return Callbacks<3>::table();
    }
}

std::string DriverText(IASIO* driver) {
    char text[kAsioErrorMessageBytes] = {};
    driver->getErrorMessage(text);
    return text;
}

}  // namespace

HostSession::HostSession(HostOptions options) : options_(std::move(options)) {
    for (int i = 0; i < kSlots; ++i) {
        HostSession* expected = nullptr;
        if (g_sessions[static_cast<size_t>(i)].compare_exchange_strong(expected, this)) {
            slot_ = i;
            break;
        }
    }
    callbacks_ = CallbacksOf(slot_);
}

HostSession::~HostSession() {
    close();
    if (slot_ >= 0) g_sessions[static_cast<size_t>(slot_)].store(nullptr);
}

bool HostSession::open(const asio_host::AsioDriverEntry& entry, std::string* error) {
    if (slot_ < 0) {
        *error = "too many hosts in this program";
        return false;
    }
    const auto clsid = asio_host::GuidFromString(entry.clsid);
    if (!clsid) {
        *error = "the driver's CLSID is not a class identifier: " + entry.clsid;
        return false;
    }
    if (entry.libraryPath.empty()) {
        *error = "the driver's class has no in-process server";
        return false;
    }
    entry_ = entry;
    clsid_ = *clsid;
    library_ = asio_host::DriverLibrary::load(entry.libraryPath, error);
    if (!library_) return false;
    const HRESULT created = library_->createDriver(clsid_, &driver_);
    if (FAILED(created)) {
        *error = "the class factory refused the driver: " + std::to_string(created);
        library_.reset();
        return false;
    }
    return true;
}

bool HostSession::init(std::string* error) {
    if (driver_ == nullptr) return false;
    if (!driver_->init(nullptr)) {
        *error = DriverText(driver_);
        return false;
    }
    caps_ = Capabilities{};
    char name[kAsioDriverNameBytes] = {};
    driver_->getDriverName(name);
    caps_.driverName = name;
    caps_.driverVersion = driver_->getDriverVersion();
    driver_->getChannels(&caps_.inputChannels, &caps_.outputChannels);
    driver_->getBufferSize(&caps_.minSize, &caps_.maxSize, &caps_.preferredSize, &caps_.granularity);
    driver_->getSampleRate(&caps_.sampleRate);
    caps_.outputReady = driver_->outputReady();
    for (double rate : kProbeRates)
        if (driver_->canSampleRate(rate) == ASE_OK) caps_.rates.push_back(rate);
    driver_->getLatencies(&caps_.inputLatency, &caps_.outputLatency);
    for (int input = 1; input >= 0; --input) {
        const int32_t count = input ? caps_.inputChannels : caps_.outputChannels;
        for (int32_t c = 0; c < count; ++c) {
            ASIOChannelInfo info{};
            info.channel = c;
            info.isInput = input;
            if (driver_->getChannelInfo(&info) == ASE_OK) caps_.channels.push_back({input == 1, c, info.name});
        }
    }
    return true;
}

bool HostSession::start(PeriodProcess process, std::string* error) {
    process_ = std::move(process);
    return createBuffersAndStart(error);
}

bool HostSession::createBuffersAndStart(std::string* error) {
    bufferFrames_ = options_.bufferFrames != 0 ? options_.bufferFrames : caps_.preferredSize;
    buffers_.clear();
    for (int32_t c : options_.inputs) buffers_.push_back({ASIOTrue, c, {}});
    for (int32_t c : options_.outputs) buffers_.push_back({ASIOFalse, c, {}});
    const ASIOError created = driver_->createBuffers(buffers_.data(), static_cast<AsioLong>(buffers_.size()), bufferFrames_, &callbacks_);
    if (created != ASE_OK) {
        *error = "createBuffers: " + std::to_string(created) + " " + DriverText(driver_);
        buffers_.clear();
        return false;
    }
    buffersCreated_ = true;
    driver_->getLatencies(&caps_.inputLatencyRunning, &caps_.outputLatencyRunning);
    position_ = 0;
    if (driver_->start() != ASE_OK) {
        *error = "start failed";
        return false;
    }
    running_ = true;
    return true;
}

void HostSession::stop() {
    if (driver_ == nullptr) return;
    if (running_) driver_->stop();
    running_ = false;
    if (buffersCreated_) driver_->disposeBuffers();
    buffersCreated_ = false;
}

void HostSession::disposeDriver() {
    stop();
    if (driver_ != nullptr) driver_->Release();
    driver_ = nullptr;
}

void HostSession::close() {
    disposeDriver();
    library_.reset();
}

bool HostSession::createAndInit(std::string* error) {
    if (FAILED(library_->createDriver(clsid_, &driver_))) {
        *error = "the class factory refused the driver";
        return false;
    }
    return init(error);
}

bool HostSession::service() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    if (!resetPending_.exchange(false) || library_ == nullptr) return false;
    const bool was_running = running_;
    if (sizeChanged_.exchange(false)) options_.bufferFrames = 0;  // take the driver's new preferred size
    disposeDriver();
    events_.resets.fetch_add(1);
    std::string error;
    if (!createAndInit(&error) || (was_running && !createBuffersAndStart(&error))) lastError_ = error;
    return true;
}

void HostSession::onBufferSwitch(AsioLong index) {
    Period period{position_, bufferFrames_, {}, {}};
    for (const ASIOBufferInfo& b : buffers_) {
        if (b.isInput)
            period.inputs.push_back(static_cast<const int32_t*>(b.buffers[index]));
        else
            period.outputs.push_back(static_cast<int32_t*>(b.buffers[index]));
    }
    if (process_) process_(period);
    position_ += bufferFrames_;
    events_.periods.fetch_add(1);
}

ASIOTime* HostSession::onBufferSwitchTimeInfo(ASIOTime* time, AsioLong index) {
    if (time != nullptr && (time->timeInfo.flags & kSampleRateChanged) != 0) events_.rateChangedFlags.fetch_add(1);
    onBufferSwitch(index);
    return nullptr;
}

void HostSession::onRateChange(ASIOSampleRate rate) {
    events_.lastRateChange.store(rate);
    events_.rateChanges.fetch_add(1);
}

AsioLong HostSession::onMessage(AsioLong selector, AsioLong value) {
    switch (selector) {
        case kAsioSelectorSupported:
            return value == kAsioResetRequest || value == kAsioBufferSizeChange || value == kAsioResyncRequest ||
                   value == kAsioSupportsTimeInfo || value == kAsioEngineVersion ||
                   (value == kAsioLatenciesChanged && options_.latencyNotices);
        case kAsioEngineVersion: return 2;
        case kAsioResetRequest:
            events_.resetRequests.fetch_add(1);
            resetPending_.store(true);  // carried out later on the host's thread
            return 1;
        case kAsioBufferSizeChange:
            events_.bufferSizeChanges.fetch_add(1);
            sizeChanged_.store(true);
            return 0;  // the host adapts through the reset that follows
        case kAsioLatenciesChanged: events_.latencyChanges.fetch_add(1); return 1;
        case kAsioResyncRequest: events_.resyncRequests.fetch_add(1); return 1;
        case kAsioSupportsTimeInfo: return options_.timeInfo ? 1 : 0;
        default: return 0;
    }
}

std::vector<asio_host::AsioDriverEntry> listDrivers() { return asio_host::FindAsioDrivers(); }

bool findDriver(const std::string& name, asio_host::AsioDriverEntry* entry) {
    for (const asio_host::AsioDriverEntry& e : listDrivers()) {
        if (name.empty() || e.name == name || e.description == name) {
            *entry = e;
            return true;
        }
    }
    return false;
}

}  // namespace asio_tool
