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
constexpr int kIdleWakeups = 200;            // wake-ups a thread that never saw running survives
constexpr SIZE_T kThreadStackBytes = 4096;

HANDLE periodEvent = nullptr;
HANDLE bufferThread = nullptr;
DWORD bufferThreadId = 0;

int32_t StatusBufferFrames() {
    return statusView != nullptr ? static_cast<int32_t>(std::atomic_ref<uint32_t>(statusView->bufferFrames).load(std::memory_order_relaxed)) : -1;
}

void WriteHeartbeat() {
    if (statusView != nullptr) std::atomic_ref<uint32_t>(statusView->asioHeartbeat).store(kHeartbeat, std::memory_order_relaxed);
}

DWORD WINAPI ThreadStart(LPVOID parameter) {
    static_cast<AsioDirectSound*>(parameter)->bufferSwitchThreadEntry();
    return 0;
}

}  // namespace

ASIOError AsioDirectSound::start() {
    if (callbacks() == nullptr) return ASE_NotPresent;
    reapBufferThread();  // a thread that stop() could not wait for, or that stopped itself
    setRunning(false);
    endThread_.store(false);
    noticedSchedule_ = reportedSchedule_;
    samplePosition_ = 0;
    bufferIndex_ = 0;
    systemTimeNs_[0] = systemTimeNs_[1] = 0;
    periodEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (periodEvent != nullptr) {
        bufferThread = CreateThread(nullptr, kThreadStackBytes, ThreadStart, this, 0, &bufferThreadId);
        if (bufferThread != nullptr) SetThreadPriority(bufferThread, THREAD_PRIORITY_TIME_CRITICAL);
        if (devices != nullptr) {
            devices->select(0);
            devices->setPeriodEvent(periodEvent);
        }
    }
    // The rings start empty before the channels are switched on: the core numbers the client's
    // periods from the first it delivers, so neither ring is touched at the first wake-up.
    for (int32_t i = 0; i < inputCount_; ++i)
        if (inputRings_[i] != nullptr) ringReset(inputRings_[i]);
    for (int32_t i = 0; i < outputCount_; ++i)
        if (outputRings_[i] != nullptr) ringReset(outputRings_[i]);
    halfBufferBytes_ = 4 * bufferFrames_;
    // Enough periods to cover one millisecond, the core's transfer rhythm.
    const double frames_per_ms = sampleRate_ / 1000.0;
    prerollPeriods_ = periodFrames > 0 ? std::max(1, static_cast<int32_t>(std::ceil(frames_per_ms / periodFrames))) : 1;
    bufferIndex_ = 0;
    setRunning(true);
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
// next start() or stop() reaps it. Elsewhere it waits for the thread with a bound; a thread held
// in the host's callback past the bound is left with its event (it ends when the host lets go).
ASIOError AsioDirectSound::stop() {
    setRunning(false);
    endThread_.store(true);
    switchAllChannels(0);
    const bool on_buffer_thread = bufferThread != nullptr && GetCurrentThreadId() == bufferThreadId;
    if (on_buffer_thread) return ASE_OK;
    for (int i = 0; i < 3; ++i) {
        if (periodEvent != nullptr) SetEvent(periodEvent);
        Sleep(10);
    }
    switchAllChannels(0);
    reapBufferThread();
    return ASE_OK;
}

void AsioDirectSound::reapBufferThread() {
    if (stopLock_ == nullptr || WaitForSingleObject(stopLock_, INFINITE) != WAIT_OBJECT_0) return;
    if (bufferThread != nullptr && GetCurrentThreadId() != bufferThreadId) {
        if (periodEvent != nullptr) SetEvent(periodEvent);
        if (WaitForSingleObject(bufferThread, kThreadEndWaitMs) == WAIT_OBJECT_0) {
            if (devices != nullptr) {
                devices->select(0);
                devices->setPeriodEvent(nullptr);
            }
            CloseHandle(periodEvent);
        }
        CloseHandle(bufferThread);
        bufferThread = nullptr;
        bufferThreadId = 0;
        periodEvent = nullptr;
    }
    SetEvent(stopLock_);
}

void AsioDirectSound::bufferSwitchThreadEntry() {
    DWORD task_index = 0;
    HANDLE task = AvSetMmThreadCharacteristicsA("Pro Audio", &task_index);
    if (task != nullptr) AvSetMmThreadPriority(task, AVRT_PRIORITY_HIGH);
    HANDLE event = periodEvent;  // this thread's event, even after stop() forgot it

    WaitForSingleObject(event, 1);
    switchAllChannels(1);
    WaitForSingleObject(event, kFirstPeriodWaitMs);
    const auto size_check = [this] {
        if (StatusBufferFrames() != periodFrames) {
            stop();
        } else if (running()) {
            WriteHeartbeat();
            processAvailable();
        }
    };
    size_check();

    bool first = true;
    int idle = 0;
    for (;;) {
        const DWORD waited = WaitForSingleObject(event, INFINITE);
        if (theDriver.load() == nullptr) break;
        if (waited == WAIT_OBJECT_0) {
            if (first) {
                first = false;
                WriteHeartbeat();
            }
            if (buffersCreated_ != 0) size_check();
            reportScheduleChange();
        }
        if (theDriver.load() == nullptr) break;
        if (running()) {
            idle = kIdleWakeups;
        } else if (idle++ >= kIdleWakeups || endThread_.load()) {
            break;  // stopped: a thread stop() asked to end goes at once, even if it never saw running
        }
        if (waited == WAIT_FAILED) break;  // the event is gone: nothing will wake this thread again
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
    const int32_t periods = periodFrames > 0 ? std::min<int32_t>(prerollPeriods_, static_cast<int32_t>(available / periodFrames)) : 0;
    for (int32_t p = 0; p < periods; ++p) processPeriod();
    if (inputCount_ > 0 && periods == prerollPeriods_) realignIfBehind();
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
    samplePosition_ += bufferFrames_;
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
