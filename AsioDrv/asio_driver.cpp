#include "AsioDrv/asio_driver.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "AsioDrv/command_pipe.h"
#include "AsioDrv/device_listener.h"
#include "AsioDrv/driver_class.h"
#include "AsioDrv/ring_access.h"
#include "shared/core_codes.h"

namespace asiodrv {

std::atomic<AsioDirectSound*> theDriver{nullptr};
pellor::CoreDeviceSet* devices = nullptr;
pellor::SharedStatus* statusView = nullptr;
uint64_t clientKey = 0;
int32_t periodFrames = 0;
HINSTANCE moduleInstance = nullptr;
HANDLE retiredThread = nullptr;

namespace {

bool IsSupportedRate(double rate) {
    for (uint32_t r : pellor::kSampleRateTable)
        if (static_cast<double>(r) == rate) return true;
    return false;
}

constexpr char kAnotherObjectActive[] = "Open ASIO failed: another driver object of this program holds the device";

}  // namespace

AsioDirectSound::AsioDirectSound(IUnknown* outer) : CUnknown("AsioDirectSound", outer) {
    std::strcpy(errorText_, kDriverName);
    for (int i = 0; i < kMaxBuffers; ++i) inputChannels_[i] = outputChannels_[i] = -1;
    stopLock_ = CreateEventA(nullptr, FALSE, TRUE, nullptr);
}

// Failure shows in two ways: a null return when allocation fails, or an error in result with the
// object still returned when its event is missing. The caller has to look at both.
CUnknown* AsioDirectSound::Create(IUnknown* outer, HRESULT* result) {
    auto* driver = new (std::nothrow) AsioDirectSound(outer);
    if (driver != nullptr && driver->stopLock_ == nullptr) *result = E_OUTOFMEMORY;
    return driver;
}

// An object that never became active owns nothing of the process. The active one is taken
// down with the pipe's dispatch held off (command_pipe.cpp) when the host's last reference
// goes; whatever a held thread kept from that (its host buffers) goes here.
bool AsioDirectSound::lastReferenceReleased() {
    if (active()) withPipeDispatchHeld([this] { teardown(); });
    const bool thread_left = bufferThread_ != nullptr;  // held in the callback, or this is that thread
    return !thread_left || ownerOrThreadGone_.exchange(true);
}

AsioDirectSound::~AsioDirectSound() {
    if (active()) withPipeDispatchHeld([this] { teardown(); });
    reapBufferThread();
    freeHostBuffers();
    if (stopLock_ != nullptr) CloseHandle(stopLock_);
}

void AsioDirectSound::deleteFromOwnThread() {
    retireOwnThread();
    delete this;
}

void AsioDirectSound::teardown() {
    if (statusView != nullptr) std::atomic_ref<uint32_t>(statusView->asioHeartbeat).store(0, std::memory_order_relaxed);
    destroyDeviceListener(listenerWindow_, listenerNotification_);
    if (isOpen_ != 0) {
        stop();
        if (buffersCreated_ != 0) disposeBuffers();
        closeDevice();
    }
    reapBufferThread();
    theDriver.store(nullptr);
}

bool AsioDirectSound::active() const { return theDriver.load() == this; }

bool AsioDirectSound::claimActive() {
    AsioDirectSound* expected = nullptr;
    return theDriver.compare_exchange_strong(expected, this) || expected == this;
}

HRESULT STDMETHODCALLTYPE AsioDirectSound::NonDelegatingQueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    // The class identifier doubles as the identifier of the IASIO interface. The cast picks the
    // IASIO base of an object with two bases, and AddRef() counts on the controlling unknown.
    if (IsEqualGUID(iid, kDriverClassId)) {
        *object = static_cast<IASIO*>(this);
        AddRef();
        return S_OK;
    }
    return CUnknown::NonDelegatingQueryInterface(iid, object);
}

// ---- the device ----

int32_t AsioDirectSound::openDevice() {
    // Returns 1 when newly opened, -1 when no device was found, and -2 when another client is
    // streaming or memory ran out; an existing set answers with ensureOpen(). init() turns these
    // codes into error texts.
    if (devices != nullptr) return devices->ensureOpen();
    devices = new (std::nothrow) pellor::CoreDeviceSet();
    if (devices == nullptr) return -2;
    if (devices->openAll() == 0) {
        delete devices;
        devices = nullptr;
        return -1;
    }
    devices->select(0);
    if (devices->getHeartbeat() != 0) {  // another ASIO client streams through the core
        devices->closeAll();
        delete devices;
        devices = nullptr;
        return -2;
    }
    // Cleared first, so a mapping that fills in nothing leaves it null and the readers take their
    // fallbacks.
    statusView = nullptr;
    devices->mapAsioStatus(1, &clientKey, &statusView);
    return 1;
}

void AsioDirectSound::closeDevice() {
    if (devices == nullptr) return;
    devices->select(0);
    // The status view goes back through the first device, so this has to happen before closeAll().
    devices->mapAsioStatus(0, &clientKey, &statusView);
    statusView = nullptr;
    devices->closeAll();
    delete devices;
    devices = nullptr;
}

// Only the active object may open the device; the first that does becomes active.
bool AsioDirectSound::requireDevice() {
    if (isOpen_ != 0) return true;
    const bool was_active = active();
    if (!claimActive()) return false;
    if (openDevice() != 1) {
        if (!was_active) theDriver.store(nullptr);
        return false;
    }
    isOpen_ = 1;
    if (!deviceStateRead_) readDeviceState();
    return true;
}

// What init reads from the device: the period, the rate and the channel counts.
void AsioDirectSound::readDeviceState() {
    devices->select(0);
    periodFrames = bufferFrames_ = static_cast<int32_t>(devices->getBufferSize());
    halfBufferBytes_ = 4 * bufferFrames_;
    sampleRate_ = readRate();
    inputChannelCount_ = outputChannelCount_ = static_cast<int16_t>(kChannelsPerDevice * std::max(devices->deviceCount(), 1));
    deviceStateRead_ = true;
}

// Prefers the status view, falls back to the mixer state, and gives 0 when neither can be read.
double AsioDirectSound::readRate() {
    if (statusView != nullptr) return std::atomic_ref<uint32_t>(statusView->sampleRate).load(std::memory_order_relaxed);
    pellor::MixerState state{};
    if (devices == nullptr || !devices->getMixerState(&state)) return 0;
    return state.sampleRate;
}

LatencySchedule AsioDirectSound::currentSchedule() const {
    return {std::atomic_ref<uint32_t>(statusView->sampleRate).load(std::memory_order_relaxed),
            std::atomic_ref<uint32_t>(statusView->bufferFrames).load(std::memory_order_relaxed),
            std::atomic_ref<uint32_t>(statusView->usbBufferCount).load(std::memory_order_relaxed)};
}

// ---- IASIO: the queries ----

ASIOBool AsioDirectSound::init(void* /*sysHandle*/) {
    const bool was_active = active();
    if (!claimActive()) {
        appendErrorText(errorText_, kAnotherObjectActive);
        return ASIOFalse;
    }
    if (running()) return ASIOTrue;  // initialised and streaming: nothing to do
    const int32_t opened = openDevice();
    if (opened <= 0) {
        isOpen_ = 0;
        if (!was_active) theDriver.store(nullptr);
        appendErrorText(errorText_, opened == -2   ? "Open ASIO failed: Could not open HW driver:  Asio is running!?"
                                    : opened == -1 ? "Open ASIO failed: Could not open HW driver: no hardware!?"
                                                   : "Open ASIO failed: Could not open HW driver:  HOP");
        return ASIOFalse;
    }
    if (listenerWindow_ == nullptr) createDeviceListener(&listenerWindow_, &listenerNotification_);
    startPipeServer();
    isOpen_ = 1;
    if (buffersCreated_ == 0) readDeviceState();  // created buffers keep the period they were made for
    return ASIOTrue;
}

void AsioDirectSound::getDriverName(char* name) {
    if (name != nullptr) copyText(name, kAsioDriverNameBytes, kDriverName);
}

AsioLong AsioDirectSound::getDriverVersion() { return kDriverVersion; }

void AsioDirectSound::getErrorMessage(char* string) {
    if (string != nullptr) copyText(string, kAsioErrorMessageBytes, errorText_);
}

ASIOError AsioDirectSound::getChannels(AsioLong* numInputChannels, AsioLong* numOutputChannels) {
    if (numInputChannels == nullptr || numOutputChannels == nullptr) return ASE_InvalidParameter;
    if (!requireDevice()) return ASE_NotPresent;
    const int16_t count = static_cast<int16_t>(kChannelsPerDevice * std::max(devices->deviceCount(), 1));
    inputChannelCount_ = outputChannelCount_ = count;
    *numInputChannels = *numOutputChannels = count;
    return ASE_OK;
}

// The figures come from the schedule in force (rate, period, USB buffers), before and after
// createBuffers alike.
ASIOError AsioDirectSound::getLatencies(AsioLong* inputLatency, AsioLong* outputLatency) {
    if (inputLatency == nullptr || outputLatency == nullptr) return ASE_InvalidParameter;
    if (!requireDevice()) return ASE_NotPresent;
    devices->select(0);
    bufferFrames_ = static_cast<int32_t>(devices->getBufferSize());
    sampleRate_ = readRate();
    AsioLatencies latencies{bufferFrames_, bufferFrames_};  // without the status view the period is all that is known
    if (statusView != nullptr) {
        reportedSchedule_ = currentSchedule();
        latencies = computeLatencies(reportedSchedule_);
    }
    *inputLatency = latencies.input;
    *outputLatency = latencies.output;
    return ASE_OK;
}

ASIOError AsioDirectSound::getBufferSize(AsioLong* minSize, AsioLong* maxSize, AsioLong* preferredSize,
                                         AsioLong* granularity) {
    if (minSize == nullptr || maxSize == nullptr || preferredSize == nullptr || granularity == nullptr) return ASE_InvalidParameter;
    if (!requireDevice()) return ASE_NotPresent;
    devices->select(0);
    const uint32_t current = devices->getBufferSize();
    *minSize = static_cast<AsioLong>(pellor::kBufferFramesMin);
    *maxSize = static_cast<AsioLong>(pellor::kBufferFramesMax);
    *preferredSize = static_cast<AsioLong>(pellor::IsOfferedBufferFrames(current) ? current : pellor::kBufferFramesDefault);
    *granularity = -1;
    return ASE_OK;
}

ASIOError AsioDirectSound::canSampleRate(ASIOSampleRate sampleRate) {
    if (!requireDevice()) return ASE_NotPresent;
    return IsSupportedRate(sampleRate) ? ASE_OK : ASE_NoClock;
}

ASIOError AsioDirectSound::getSampleRate(ASIOSampleRate* sampleRate) {
    if (sampleRate == nullptr) return ASE_InvalidParameter;
    if (!requireDevice()) return ASE_NotPresent;
    *sampleRate = sampleRate_;
    return ASE_OK;
}

ASIOError AsioDirectSound::setSampleRate(ASIOSampleRate sampleRate) {
    if (!IsSupportedRate(sampleRate)) return ASE_NoClock;
    if (!requireDevice()) return ASE_NotPresent;  // no device, no rate to set
    if (sampleRate == sampleRate_) return ASE_OK;
    for (int32_t i = 0; i < devices->deviceCount(); ++i) {
        devices->select(i);
        devices->setStreamRate(static_cast<uint32_t>(sampleRate_), static_cast<uint32_t>(sampleRate));
    }
    asioTime_.timeInfo.flags |= kSampleRateChanged;
    sampleRate_ = asioTime_.timeInfo.sampleRate = sampleRate;
    ASIOCallbacks* host = callbacks();
    if (host != nullptr && host->sampleRateDidChange != nullptr) {
        host->sampleRateDidChange(sampleRate);
        host->asioMessage(kAsioResetRequest, 0, nullptr, nullptr);
    }
    return ASE_OK;
}

// *numSources: on entry the records the host has room for, on return the sources there are.
ASIOError AsioDirectSound::getClockSources(ASIOClockSource* clocks, AsioLong* numSources) {
    if (numSources == nullptr || (clocks == nullptr && *numSources > 0)) return ASE_InvalidParameter;
    if (*numSources >= 1) {
        clocks[0] = ASIOClockSource{0, -1, -1, ASIOTrue, {}};
        copyText(clocks[0].name, sizeof(clocks[0].name), kClockSourceName);
    }
    *numSources = 1;
    return ASE_OK;
}

ASIOError AsioDirectSound::setClockSource(AsioLong reference) {
    // getClockSources() lists a single source with index 0, so no other reference is valid.
    if (reference != 0) return ASE_NotPresent;
    asioTime_.timeInfo.flags |= kClockSourceChanged;
    return ASE_OK;
}

ASIOError AsioDirectSound::getSamplePosition(ASIOSamples* sPos, ASIOTimeStamp* tStamp) {
    if (sPos == nullptr || tStamp == nullptr) return ASE_InvalidParameter;
    const auto position = static_cast<uint64_t>(samplePosition_);
    sPos->hi = static_cast<uint32_t>(position >> 32);
    sPos->lo = static_cast<uint32_t>(position);
    tStamp->hi = systemTimeNs_[0];
    tStamp->lo = systemTimeNs_[1];
    return ASE_OK;
}

ASIOError AsioDirectSound::getChannelInfo(ASIOChannelInfo* info) {
    if (info == nullptr) return ASE_InvalidParameter;
    if (!requireDevice()) return ASE_NotPresent;
    const int32_t n = info->channel;
    if (n < 0 || n >= (info->isInput ? inputChannelCount_ : outputChannelCount_)) return ASE_InvalidParameter;
    info->isActive = ASIOTrue;
    info->channelGroup = 0;
    info->type = ASIOSTInt32LSB;
    const char* direction = info->isInput ? "In" : "Out";
    char name[64];
    if (n % 2 != 0)
        std::snprintf(name, sizeof(name), "%s %s %d/%d:R", direction, kChannelNamePrefix, n, n + 1);
    else
        std::snprintf(name, sizeof(name), "%s %s %d/%d:L", direction, kChannelNamePrefix, n + 1, n + 2);
    copyText(info->name, sizeof(info->name), name);
    return ASE_OK;
}

// Time info is the one optional feature: bufferSwitchTimeInfo goes to hosts that ask for it.
ASIOError AsioDirectSound::future(AsioLong selector, void* /*opt*/) {
    return selector == kAsioCanTimeInfo ? ASE_SUCCESS : ASE_NotPresent;
}

// Tells the host that this driver has no use for the notice, so it need not keep sending it.
ASIOError AsioDirectSound::outputReady() { return ASE_NotPresent; }

ASIOError AsioDirectSound::controlPanel() {
    // The pipe must be up before the panel starts, because the panel's changes arrive over it.
    // Failures in this method still return ASE_OK, so the host sees no error when no panel
    // appears.
    if (!startPipeServer()) return ASE_OK;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kPanelKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return ASE_OK;
    // The registry value may fill only the first 1024 bytes; the space behind them is for the
    // program name appended below.
    char path[1024 + sizeof(kPanelProgram)] = {};
    DWORD bytes = 1024;
    DWORD type = 0;
    const LSTATUS read = RegQueryValueExA(key, kPanelPathValue, nullptr, &type, reinterpret_cast<BYTE*>(path), &bytes);
    RegCloseKey(key);
    path[1024] = '\0';  // a value that filled the buffer may lack its terminator
    if (read != ERROR_SUCCESS || type != REG_SZ || path[0] == '\0') return ASE_OK;
    std::strcat(path, kPanelProgram);
    ShellExecuteA(nullptr, nullptr, path, "", nullptr, SW_SHOWNORMAL);
    return ASE_OK;
}

// ---- buffers ----

// Everything a request is checked for before anything is allocated or changed: the size must
// be one getBufferSize offers (a power of two from 32 to 2048), every channel must exist and be
// asked for once, and the host must give its callbacks.
ASIOError AsioDirectSound::checkBufferRequest(const ASIOBufferInfo* infos, AsioLong count, AsioLong frames,
                                              const ASIOCallbacks* callbacks) {
    if (frames < 0 || !pellor::IsOfferedBufferFrames(static_cast<uint32_t>(frames))) {
        appendErrorText(errorText_, "ASIO Open Fails: createBuffers fail... bufferSize not allowed");
        return ASE_InvalidMode;
    }
    if (callbacks == nullptr || callbacks->bufferSwitch == nullptr || infos == nullptr || count <= 0 ||
        count > inputChannelCount_ + outputChannelCount_)
        return ASE_InvalidParameter;
    uint64_t seen[2] = {};  // channels asked for, outputs and inputs
    for (AsioLong i = 0; i < count; ++i) {
        const bool input = infos[i].isInput != 0;
        const AsioLong channel = infos[i].channelNum;
        if (channel < 0 || channel >= (input ? inputChannelCount_ : outputChannelCount_) || channel >= kMaxBuffers)
            return ASE_InvalidParameter;
        const uint64_t bit = 1ull << channel;
        if ((seen[input] & bit) != 0) return ASE_InvalidParameter;
        seen[input] |= bit;
    }
    return ASE_OK;
}

// A second call without disposeBuffers replaces the first buffers: they are released first.
ASIOError AsioDirectSound::createBuffers(ASIOBufferInfo* bufferInfos, AsioLong numChannels, AsioLong bufferSize,
                                         ASIOCallbacks* callbacks) {
    if (!requireDevice()) return ASE_NotPresent;
    if (running()) return ASE_InvalidMode;
    const ASIOError refused = checkBufferRequest(bufferInfos, numChannels, bufferSize, callbacks);
    if (refused != ASE_OK) return refused;
    if (!reapBufferThread()) return ASE_InvalidMode;  // a thread still held by the host's callback uses the buffers
    if (buffersCreated_ != 0) releaseBuffers();
    setCallbacks(nullptr);
    buffersCreated_ = inputCount_ = outputCount_ = 0;
    devices->select(0);
    if (static_cast<uint32_t>(bufferSize) != devices->getBufferSize()) {
        if (!devices->setBufferSize(static_cast<uint32_t>(bufferSize), 0)) {
            appendErrorText(errorText_, "ASIO Open Fails: createBuffers fail... SetSysLatency");
            return ASE_NoMemory;
        }
        periodFrames = bufferSize;
        sampleRate_ = readRate();
    }
    bufferFrames_ = bufferSize;
    halfBufferBytes_ = 4 * bufferFrames_;
    for (int i = 0; i < kMaxBuffers; ++i) inputChannels_[i] = outputChannels_[i] = -1;

    if (sharedView_ != nullptr) {
        devices->allocateShared(&sharedView_, 0, clientKey, nullptr);
        sharedView_ = nullptr;
    }
    const uint64_t bytes = static_cast<uint64_t>(numChannels) * kRingBytes * static_cast<uint64_t>(devices->deviceCount());
    void* view = nullptr;
    if (bytes > UINT32_MAX || !devices->allocateShared(&view, static_cast<uint32_t>(bytes), clientKey, nullptr) || view == nullptr)
        return ASE_NoMemory;
    sharedView_ = view;
    std::memset(sharedView_, 0, static_cast<size_t>(numChannels) * kRingBytes);

    for (AsioLong i = 0; i < numChannels; ++i) {
        ASIOBufferInfo& info = bufferInfos[i];
        const bool input = info.isInput != 0;
        int32_t& count = input ? inputCount_ : outputCount_;  // below the channels: each is asked for once
        auto* buffer = new (std::nothrow) int32_t[2 * static_cast<size_t>(bufferFrames_)]();
        if (buffer == nullptr) {
            releaseBuffers();
            return ASE_NoMemory;
        }
        auto* ring = reinterpret_cast<pellor::SharedRing*>(static_cast<uint8_t*>(sharedView_) + static_cast<size_t>(i) * kRingBytes);
        ringInit(ring, kRingCapacityFrames);
        (input ? inputChannels_ : outputChannels_)[count] = info.channelNum;
        (input ? inputHostBuffers_ : outputHostBuffers_)[count] = buffer;
        (input ? inputRings_ : outputRings_)[count] = ring;
        info.buffers[0] = buffer;
        info.buffers[1] = reinterpret_cast<uint8_t*>(buffer) + halfBufferBytes_;
        devices->setChannelRing(input, static_cast<uint32_t>(info.channelNum), ring, clientKey, 1);
        ++count;
    }

    setCallbacks(callbacks);
    asioTime_ = ASIOTime{};
    asioTime_.timeInfo.sampleRate = sampleRate_;
    asioTime_.timeCode.speed = 1.0;
    timeInfoMode_ = 0;
    if (messageHost(kAsioSupportsTimeInfo, 0) == 1) {
        asioTime_ = ASIOTime{};
        asioTime_.timeInfo.speed = 1.0;
        asioTime_.timeInfo.sampleRate = sampleRate_;
        asioTime_.timeInfo.flags = kSystemTimeValid | kSamplePositionValid | kSampleRateValid;
        asioTime_.timeCode.speed = 1.0;
        timeInfoMode_ = 1;
    }
    hostTakesLatencyNotices_ = messageHost(kAsioSelectorSupported, kAsioLatenciesChanged) == 1;
    buffersCreated_ = 1;
    return ASE_OK;
}

// Frees the host buffers and detaches their rings (the device only while this object is active:
// the process-wide device set may be another object's by now).
void AsioDirectSound::freeHostBuffers() {
    pellor::CoreDeviceSet* const ownDevices = active() ? asiodrv::devices : nullptr;
    if (ownDevices != nullptr) ownDevices->select(0);
    for (int32_t i = 0; i < kMaxBuffers; ++i) {
        delete[] inputHostBuffers_[i];
        delete[] outputHostBuffers_[i];
        inputHostBuffers_[i] = outputHostBuffers_[i] = nullptr;
        if (inputRings_[i] != nullptr && ownDevices != nullptr)
            ownDevices->setChannelRing(true, static_cast<uint32_t>(inputChannels_[i]), nullptr, clientKey, 1);
        if (outputRings_[i] != nullptr && ownDevices != nullptr)
            ownDevices->setChannelRing(false, static_cast<uint32_t>(outputChannels_[i]), nullptr, clientKey, 1);
        inputRings_[i] = outputRings_[i] = nullptr;
    }
}

// Everything a failed createBuffers set up: host buffers, ring attachments, the shared block.
void AsioDirectSound::releaseBuffers() {
    // The rings lie inside the shared block, so they are detached before it is released. Unlike
    // disposeBuffers(), this keeps the device open and the status view mapped.
    freeHostBuffers();
    if (sharedView_ != nullptr && devices != nullptr) devices->allocateShared(&sharedView_, 0, clientKey, nullptr);
    sharedView_ = nullptr;
}

ASIOError AsioDirectSound::disposeBuffers() {
    if (isOpen_ == 0) {
        setCallbacks(nullptr);
        return ASE_NotPresent;
    }
    if (buffersCreated_ == 0) {
        setCallbacks(nullptr);
        return ASE_InvalidMode;
    }
    if (running()) stop();
    if (!reapBufferThread()) return ASE_InvalidMode;  // still held by the host's callback: its buffers stay
    freeHostBuffers();
    if (sharedView_ != nullptr) {
        // Freeing the block also gives the status mapping back.
        if (devices != nullptr) devices->allocateShared(&sharedView_, 0, clientKey, statusView);
        sharedView_ = nullptr;
        statusView = nullptr;
        closeDevice();
        isOpen_ = 0;
    }
    buffersCreated_ = 0;
    setCallbacks(nullptr);
    return ASE_OK;
}

// ---- messages from the pipe and the listener ----

AsioLong AsioDirectSound::messageHost(AsioLong selector, AsioLong value) {
    // Read once into a local, so a setCallbacks(nullptr) on another thread cannot slip in between
    // the check and the call.
    ASIOCallbacks* host = callbacks();
    return host != nullptr && host->asioMessage != nullptr ? host->asioMessage(selector, value, nullptr, nullptr) : 0;
}

void AsioDirectSound::rateChangedByPanel(double rate) {
    ASIOCallbacks* host = callbacks();
    if (host == nullptr) return;
    if (host->sampleRateDidChange != nullptr) host->sampleRateDidChange(rate);
    messageHost(kAsioResetRequest, 0);
}

void AsioDirectSound::bufferSizeChangedByPanel(uint32_t frames) {
    // Streaming ends before the core's period changes under it. The host is told only after the
    // core has accepted the size.
    stop();
    if (devices == nullptr) return;
    devices->select(0);
    if (!devices->setBufferSize(frames, 0)) return;
    messageHost(kAsioBufferSizeChange, 0);
    messageHost(kAsioResetRequest, 0);
}

void AsioDirectSound::deviceRemoved() {
    // Only asks the host to reset; the device and buffers stay as they are until the host disposes
    // of them.
    if (isOpen_ != 0) messageHost(kAsioResetRequest, 0);
}

}  // namespace asiodrv

// The factory table of this server: one class.
const CFactoryTemplate g_Templates[] = {{L"Asio 2.0", &asiodrv::kDriverClassId, &asiodrv::AsioDirectSound::Create}};
// Must equal the number of rows in g_Templates, so a class added there needs this raised as well.
const int g_cTemplates = 1;
