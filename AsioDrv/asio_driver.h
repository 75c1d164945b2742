// AsioDirectSound: the driver object a host creates through the class factory and drives
// through IASIO. It answers the host's questions from the core driver, lays out the host's
// double buffers and one SharedRing per created channel in the block the core shares with this
// process, and starts and stops the buffer-switch thread (buffer_switch.cpp) that moves the
// audio between them.
//
// One driver object is active per process: it registers itself in theDriver, through which the
// buffer-switch thread, the command pipe and the device listener reach it.
//
// Threads. Host calls come on the host's threads in the ASIO order. The buffer-switch thread
// reads running_, buffersCreated_, the buffers and rings, and may call stop(); the pipe thread
// calls stop() and the host's callbacks; the listener runs on the thread that called init().
// running_, buffersCreated_ and callbacks_ cross those threads through std::atomic_ref
// (relaxed: each is a flag read whole; the buffers they guard were set up before start()).
// stop() serialises its reaping of the thread on stopLock_ (an auto-reset event).
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "AsioDrv/com_server.h"
#include "AsioDrv/error_text.h"
#include "AsioDrv/latency.h"
#include "devaccess/core_device_set.h"
#include "platform/asio/asio.h"
#include "shared/rings.h"
#include "shared/shared_status.h"

namespace asiodrv {

inline constexpr int kMaxBuffers = 64;
inline constexpr int kChannelsPerDevice = 6;

class AsioDirectSound final : public IASIO, public CUnknown {
public:
    explicit AsioDirectSound(IUnknown* outer);
    ~AsioDirectSound() override;

    // The factory's create function.
    static CUnknown* Create(IUnknown* outer, HRESULT* result);

    // ---- IUnknown of IASIO: forwarded to the controlling unknown ----
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override { return owner()->QueryInterface(iid, object); }
    ULONG STDMETHODCALLTYPE AddRef() override { return owner()->AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return owner()->Release(); }
    // The driver class identifier gives IASIO; anything else is CUnknown's.
    HRESULT STDMETHODCALLTYPE NonDelegatingQueryInterface(REFIID iid, void** object) override;

    // ---- IASIO ----
    ASIOBool init(void* sysHandle) override;
    void getDriverName(char* name) override;
    AsioLong getDriverVersion() override;
    void getErrorMessage(char* string) override;
    ASIOError start() override;
    ASIOError stop() override;
    ASIOError getChannels(AsioLong* numInputChannels, AsioLong* numOutputChannels) override;
    ASIOError getLatencies(AsioLong* inputLatency, AsioLong* outputLatency) override;
    ASIOError getBufferSize(AsioLong* minSize, AsioLong* maxSize, AsioLong* preferredSize, AsioLong* granularity) override;
    ASIOError canSampleRate(ASIOSampleRate sampleRate) override;
    ASIOError getSampleRate(ASIOSampleRate* sampleRate) override;
    ASIOError setSampleRate(ASIOSampleRate sampleRate) override;
    ASIOError getClockSources(ASIOClockSource* clocks, AsioLong* numSources) override;
    ASIOError setClockSource(AsioLong reference) override;
    ASIOError getSamplePosition(ASIOSamples* sPos, ASIOTimeStamp* tStamp) override;
    ASIOError getChannelInfo(ASIOChannelInfo* info) override;
    ASIOError createBuffers(ASIOBufferInfo* bufferInfos, AsioLong numChannels, AsioLong bufferSize,
                            ASIOCallbacks* callbacks) override;
    ASIOError disposeBuffers() override;
    ASIOError controlPanel() override;
    ASIOError future(AsioLong selector, void* opt) override;
    ASIOError outputReady() override;

    // ---- for the pipe and the listener (command_pipe.cpp, device_listener.cpp) ----
    // The host's asioMessage, when callbacks are set; 0 otherwise.
    AsioLong messageHost(AsioLong selector, AsioLong value);
    void rateChangedByPanel(double rate);        // "sr"
    void bufferSizeChangedByPanel(uint32_t frames);  // "lc"
    void deviceRemoved();                        // the listener's removal notice
    // The body of the buffer-switch thread (buffer_switch.cpp).
    void bufferSwitchThreadEntry();

private:
    bool requireDevice();
    int32_t openDevice();
    void closeDevice();
    double readRate();
    void freeHostBuffers();
    void releaseBuffers();
    void switchAllChannels(uint32_t run);
    void reapBufferThread();
    void realignIfBehind();
    void processAvailable();
    void processPeriod();
    void reportScheduleChange();
    LatencySchedule currentSchedule() const;  // requires the status view

    bool running() const { return std::atomic_ref<int32_t>(const_cast<int32_t&>(running_)).load(std::memory_order_relaxed) != 0; }
    void setRunning(bool on) { std::atomic_ref<int32_t>(running_).store(on ? 1 : 0, std::memory_order_relaxed); }
    ASIOCallbacks* callbacks() const {
        return std::atomic_ref<ASIOCallbacks*>(const_cast<ASIOCallbacks*&>(callbacks_)).load(std::memory_order_acquire);
    }
    void setCallbacks(ASIOCallbacks* callbacks) { std::atomic_ref<ASIOCallbacks*>(callbacks_).store(callbacks, std::memory_order_release); }

    int32_t isOpen_ = 0;
    int32_t buffersCreated_ = 0;
    int32_t running_ = 0;
    int32_t prerollPeriods_ = 0;
    int32_t halfBufferBytes_ = 0;
    ASIOCallbacks* callbacks_ = nullptr;
    ASIOTime asioTime_{};
    uint32_t systemTimeNs_[2] = {};  // high, low
    double samplePosition_ = 0;
    double sampleRate_ = 100.0;
    int16_t inputChannelCount_ = 0;
    int16_t outputChannelCount_ = 0;
    int32_t* inputHostBuffers_[kMaxBuffers] = {};
    int32_t* outputHostBuffers_[kMaxBuffers] = {};
    int32_t inputCount_ = 0;
    int32_t outputCount_ = 0;
    int32_t inputChannels_[kMaxBuffers];
    int32_t outputChannels_[kMaxBuffers];
    int32_t bufferFrames_ = 0;
    int32_t bufferIndex_ = 0;
    uint8_t timeInfoMode_ = 0;
    char errorText_[kErrorTextBytes] = {};
    pellor::SharedRing* inputRings_[kMaxBuffers] = {};
    pellor::SharedRing* outputRings_[kMaxBuffers] = {};
    void* sharedView_ = nullptr;

    // Added to the object: the host's kAsioLatenciesChanged support and the schedule the host
    // was last told about (written by getLatencies and the buffer-switch thread).
    bool hostTakesLatencyNotices_ = false;
    LatencySchedule reportedSchedule_{};  // what getLatencies last told the host (host thread)
    LatencySchedule noticedSchedule_{};   // the same as the buffer-switch thread knows it: copied
                                          // by start(), then moved by its own notices
    HWND listenerWindow_ = nullptr;
    HDEVNOTIFY listenerNotification_ = nullptr;
    HANDLE stopLock_ = nullptr;  // auto-reset event, signalled while free
    std::atomic<bool> endThread_{false};  // set by stop(): the buffer-switch thread ends at its next wake-up
};

// ---- process-wide state of the driver library ----
extern std::atomic<AsioDirectSound*> theDriver;
extern pellor::CoreDeviceSet* devices;
extern pellor::SharedStatus* statusView;
extern uint64_t clientKey;
extern int32_t periodFrames;
extern HINSTANCE moduleInstance;

}  // namespace asiodrv
