// The buffer-switch thread: at each period event of the core it moves the host's output halves
// into the playback rings and the capture rings into the host's input halves, and calls the
// host back for that half.
#include <windows.h>
// after windows.h
#include <avrt.h>

#include <algorithm>
#include <cmath>

#include "AsioDrv/asio_driver.h"
#include "AsioDrv/ring_access.h"

namespace asiodrv {

namespace {

constexpr uint32_t kHeartbeat = 20;          // periods the core counts down before another host may open
constexpr DWORD kFirstPeriodWaitMs = 3000;   // for the first period after the channels start
constexpr DWORD kThreadEndWaitMs = 2000;     // how long stop() waits for the thread to end
constexpr SIZE_T kThreadStackBytes = 4096;

int32_t StatusBufferFrames() {
    return statusView != nullptr ? static_cast<int32_t>(std::atomic_ref<uint32_t>(statusView->bufferFrames).load(std::memory_order_relaxed)) : -1;
}

void WriteHeartbeat() {
    if (statusView != nullptr) std::atomic_ref<uint32_t>(statusView->asioHeartbeat).store(kHeartbeat, std::memory_order_relaxed);
}

// A thread whose object the host released meanwhile deletes it, and touches nothing after.
DWORD WINAPI ThreadStart(LPVOID parameter) {
    auto* driver = static_cast<AsioDirectSound*>(parameter);
    driver->bufferSwitchThreadEntry();
    if (driver->threadEnded()) driver->deleteFromOwnThread();
    return 0;
}

}  // namespace

ASIOError AsioDirectSound::start() {
    if (callbacks() == nullptr || buffersCreated_ == 0) return ASE_NotPresent;
    if (running()) return ASE_OK;  // already streaming: nothing changes
    if (bufferThread_ != nullptr && GetCurrentThreadId() == bufferThreadId_) return ASE_InvalidMode;  // from its callback
    if (!reapBufferThread()) return ASE_InvalidMode;  // the last thread is still held by the host's callback
    endThread_.store(false);
    noticedSchedule_ = reportedSchedule_;
    samplePosition_ = 0;
    bufferIndex_ = 0;
    systemTimeNs_[0] = systemTimeNs_[1] = 0;
    halfBufferBytes_ = 4 * bufferFrames_;
    // Enough periods to cover one millisecond, the core's transfer rhythm.
    const double frames_per_ms = sampleRate_ / 1000.0;
    prerollPeriods_ = periodFrames > 0 ? std::max(1, static_cast<int32_t>(std::ceil(frames_per_ms / periodFrames))) : 1;
    periodEvent_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (periodEvent_ == nullptr) return ASE_NoMemory;
    // The rings start empty before the channels are switched on: the core numbers the client's
    // periods from the first it delivers, so neither ring is touched at the first wake-up.
    for (int32_t i = 0; i < inputCount_; ++i)
        if (inputRings_[i] != nullptr) ringReset(inputRings_[i]);
    for (int32_t i = 0; i < outputCount_; ++i)
        if (outputRings_[i] != nullptr) ringReset(outputRings_[i]);
    setRunning(true);
    ownerOrThreadGone_.store(false);
    bufferThread_ = CreateThread(nullptr, kThreadStackBytes, ThreadStart, this, 0, &bufferThreadId_);
    if (bufferThread_ == nullptr) {
        setRunning(false);
        ownerOrThreadGone_.store(true);
        CloseHandle(periodEvent_);
        periodEvent_ = nullptr;
        return ASE_NoMemory;
    }
    SetThreadPriority(bufferThread_, THREAD_PRIORITY_TIME_CRITICAL);
    if (devices != nullptr) {
        devices->select(0);
        devices->setPeriodEvent(periodEvent_);
    }
    return ASE_OK;
}

void AsioDirectSound::switchAllChannels(uint32_t run) {
    if (devices == nullptr) return;
    uint64_t playback = 0;
    uint64_t capture = 0;
    for (int32_t i = 0; i < outputCount_ && i < kMaxBuffers; ++i)
        if (outputChannels_[i] >= 0) playback |= 1ull << (outputChannels_[i] & 31);
    for (int32_t i = 0; i < inputCount_ && i < kMaxBuffers; ++i)
        if (inputChannels_[i] >= 0) capture |= 1ull << (inputChannels_[i] & 31);
    for (int32_t k = 0; k < devices->deviceCount(); ++k) {
        if (((playback | capture) & 0x3F) != 0) {
            devices->select(k);
            devices->switchChannels(static_cast<uint32_t>(playback & 0x3F), static_cast<uint32_t>(capture & 0x3F), run);
        }
        playback >>= 6;
        capture >>= 6;
    }
}

// stop() may run on the host's thread, the pipe thread or the buffer-switch thread itself. On
// the buffer-switch thread it only stops: the thread ends when its callback returns, and the
// next start(), stop() or disposeBuffers reaps it. Elsewhere it waits for the thread, at most
// kThreadEndWaitMs; a thread held in the host's callback past that ends when the host lets go.
// A driver that is stopped already returns at once.
ASIOError AsioDirectSound::stop() {
    const bool was_running = running();
    setRunning(false);
    endThread_.store(true);
    if (!was_running && bufferThread_ == nullptr) return ASE_OK;
    switchAllChannels(0);
    if (bufferThread_ != nullptr && GetCurrentThreadId() == bufferThreadId_) return ASE_OK;
    if (reapBufferThread()) switchAllChannels(0);  // a thread that switched them on as it began
    return ASE_OK;
}

// Waits for the buffer-switch thread to end (bounded) and closes its handles. False when a
// thread is left, held in the host's callback; true on the thread itself, which is not waited for.
bool AsioDirectSound::reapBufferThread() {
    if (stopLock_ == nullptr || WaitForSingleObject(stopLock_, INFINITE) != WAIT_OBJECT_0) return false;
    bool ended = true;
    if (bufferThread_ != nullptr && GetCurrentThreadId() != bufferThreadId_) {
        if (periodEvent_ != nullptr) SetEvent(periodEvent_);
        ended = WaitForSingleObject(bufferThread_, kThreadEndWaitMs) == WAIT_OBJECT_0;
        if (ended) {
            if (devices != nullptr) {
                devices->select(0);
                devices->setPeriodEvent(nullptr);
            }
            CloseHandle(periodEvent_);
            CloseHandle(bufferThread_);
            bufferThread_ = periodEvent_ = nullptr;
            bufferThreadId_ = 0;
        }
    }
    SetEvent(stopLock_);
    return ended;
}

// The object goes on its own buffer-switch thread (the host released it meanwhile): its
// event is closed, and its handle is left for DllCanUnloadNow, which lets the library go only
// once the thread has ended.
void AsioDirectSound::retireOwnThread() {
    if (bufferThread_ == nullptr || GetCurrentThreadId() != bufferThreadId_) return;
    if (active() && devices != nullptr) {
        devices->select(0);
        devices->setPeriodEvent(nullptr);
    }
    CloseHandle(periodEvent_);
    if (retiredThread != nullptr) {  // an earlier one, past its last instruction of this library
        WaitForSingleObject(retiredThread, INFINITE);
        CloseHandle(retiredThread);
    }
    retiredThread = bufferThread_;
    bufferThread_ = periodEvent_ = nullptr;
    bufferThreadId_ = 0;
}

// Every wait of the thread may be ended by stop(), which sets endThread_ before it signals the
// event: before and after each wait the thread looks at endThread_ (a stop made while the host's
// callback held the thread is seen when the callback returns, without another wait).
void AsioDirectSound::bufferSwitchThreadEntry() {
    DWORD task_index = 0;
    HANDLE task = AvSetMmThreadCharacteristicsA("Pro Audio", &task_index);
    if (task != nullptr) AvSetMmThreadPriority(task, AVRT_PRIORITY_HIGH);
    HANDLE event = periodEvent_;  // this thread's event, until the thread is reaped
    const auto size_check = [this] {
        if (StatusBufferFrames() != periodFrames) {
            stop();
        } else if (running()) {
            WriteHeartbeat();
            processAvailable();
        }
    };

    WaitForSingleObject(event, 1);
    if (!endThread_.load()) switchAllChannels(1);
    if (!endThread_.load() && WaitForSingleObject(event, kFirstPeriodWaitMs) != WAIT_FAILED && !endThread_.load()) {
        size_check();
        bool first = true;
        while (!endThread_.load() && WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0 && !endThread_.load() &&
               theDriver.load() != nullptr) {
            if (first && running()) {
                first = false;
                WriteHeartbeat();
            }
            if (buffersCreated_ != 0) size_check();
            reportScheduleChange();
        }
    }
    if (task != nullptr) AvRevertMmThreadCharacteristics(task);
}

void AsioDirectSound::processAvailable() {
    ASIOCallbacks* host = callbacks();
    if (!running() || host == nullptr) return;
    const uint64_t now_ns = static_cast<uint64_t>(GetTickCount()) * 1'000'000;
    systemTimeNs_[0] = static_cast<uint32_t>(now_ns >> 32);
    systemTimeNs_[1] = static_cast<uint32_t>(now_ns);
    uint32_t available = 0;
    if (inputCount_ > 0) {
        const pellor::SharedRing* first = inputRings_[0];
        const pellor::SharedRing* last = inputRings_[inputCount_ - 1];
        available = std::min(first != nullptr ? ringFill(first) : 0, last != nullptr ? ringFill(last) : 0);
    } else if (statusView != nullptr) {
        available = std::atomic_ref<uint32_t>(statusView->asioFrameCount).exchange(0, std::memory_order_relaxed);
    }
    const int32_t periods = periodFrames > 0 ? std::min<int32_t>(prerollPeriods_, static_cast<int32_t>(available / static_cast<uint32_t>(periodFrames))) : 0;
    for (int32_t p = 0; p < periods && running(); ++p) processPeriod();
    if (inputCount_ > 0 && periods == prerollPeriods_ && running()) realignIfBehind();
}

// The core delivers a period and takes one at fixed points of its schedule. A host thread that
// fell behind (a callback that took longer than a period) finds a whole period more in the
// capture rings than a wake-up ever brings: the periods it cannot catch up are passed over on
// both sides, input dropped and silence queued for output, so the input and output stay the
// reported round trip apart, and the host is asked to resync.
void AsioDirectSound::realignIfBehind() {
    const pellor::SharedRing* first = inputRings_[0];
    const pellor::SharedRing* last = inputRings_[inputCount_ - 1];
    const uint32_t left = std::min(first != nullptr ? ringFill(first) : 0, last != nullptr ? ringFill(last) : 0);
    const auto frames = static_cast<uint32_t>(std::min(periodFrames, bufferFrames_));
    if (frames == 0 || left < frames) return;
    for (uint32_t behind = left / frames; behind > 0; --behind) {
        for (int32_t i = 0; i < inputCount_; ++i)
            if (inputRings_[i] != nullptr) ringSkip(inputRings_[i], frames);
        for (int32_t i = 0; i < outputCount_; ++i)
            if (outputRings_[i] != nullptr) ringWriteSilence(outputRings_[i], frames);
        samplePosition_ += bufferFrames_;
    }
    messageHost(kAsioResyncRequest, 0);
}

void AsioDirectSound::processPeriod() {
    const size_t half = static_cast<size_t>(bufferIndex_) * static_cast<size_t>(bufferFrames_);
    const uint32_t frames = static_cast<uint32_t>(std::min(periodFrames, bufferFrames_));
    for (int32_t i = 0; i < outputCount_; ++i)
        if (outputRings_[i] != nullptr && outputHostBuffers_[i] != nullptr) ringWrite(outputRings_[i], outputHostBuffers_[i] + half, frames);
    for (int32_t i = 0; i < inputCount_; ++i)
        if (inputRings_[i] != nullptr && inputHostBuffers_[i] != nullptr) ringRead(inputRings_[i], inputHostBuffers_[i] + half, frames);
    ASIOCallbacks* host = callbacks();
    if (host != nullptr) {
        if (timeInfoMode_ != 0 && host->bufferSwitchTimeInfo != nullptr) {
            getSamplePosition(&asioTime_.timeInfo.samplePosition, &asioTime_.timeInfo.systemTime);
            host->bufferSwitchTimeInfo(&asioTime_, bufferIndex_, ASIOTrue);
            asioTime_.timeInfo.flags &= ~(kSampleRateChanged | kClockSourceChanged);
        } else if (host->bufferSwitch != nullptr) {
            host->bufferSwitch(bufferIndex_, ASIOTrue);
        }
    }
    samplePosition_ += bufferFrames_;  // the callback was told where its half begins
    bufferIndex_ = 1 - bufferIndex_;
}

// A schedule that no longer gives the latencies the host was told (the panel changed the USB
// buffer count, or the rate or period moved) is announced once, to hosts that take the notice.
void AsioDirectSound::reportScheduleChange() {
    if (!hostTakesLatencyNotices_ || statusView == nullptr || noticedSchedule_.rateHz == 0) return;
    const LatencySchedule now = currentSchedule();
    if (now == noticedSchedule_) return;
    noticedSchedule_ = now;
    messageHost(kAsioLatenciesChanged, 0);
}

}  // namespace asiodrv
