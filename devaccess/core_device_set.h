// The device access library: finds the core driver's control interfaces, keeps up to eight open
// handles that passed the identity check, and turns each control message the ASIO driver and
// the panel send into one synchronous DeviceIoControl. It caches nothing but the handles.
//
// No lock: a select() and the wrapper call after it are not atomic. Every wrapper builds its
// message on its own stack, so concurrent calls share no memory.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shared/mixer_state.h"
#include "shared/rings.h"
#include "shared/shared_status.h"

namespace pellor {

class CoreDeviceSet {
public:
    static constexpr int32_t kMaxDevices = 8;

    // ---- the set ----
    // Enumerates and opens every present core interface, keeping those that identify as the
    // core; returns how many it kept. The current device is then the last one opened.
    int32_t openAll();
    // deviceCount when non-zero, else openAll().
    int32_t ensureOpen();
    // Index 0 is the device opened last; an index past the end addresses the last one opened.
    void select(int32_t index);
    // Closes the handles, last first, and empties the set.
    void closeAll();

    int32_t deviceCount() const { return deviceCount_; }
    int32_t currentIndex() const { return currentIndex_; }

    // ---- messages to the current device (non-zero: the call succeeded) ----
    BOOL getMixerState(MixerState* state);
    BOOL setMixerState(const MixerState& state);
    // attach 1 maps the status block, 0 unmaps the one in *view/*key. On success each of *view
    // and *key is replaced by the reply's when that is non-zero; on failure both become 0.
    BOOL mapStatus(uint32_t attach, SharedStatus** view, uint64_t* key);
    BOOL setBufferSize(uint32_t frames, uint32_t refuse_while_streaming);
    uint32_t getBufferSize();
    BOOL setPeriodEvent(HANDLE event);  // nullptr removes it
    // Allocates `bytes` of shared block (0 frees it) and writes its view into *view_slot (null
    // when freed or on failure). When freeing with a status view given, that status mapping is
    // released with it.
    BOOL allocateShared(void** view_slot, uint32_t bytes, uint64_t key, SharedStatus* status_view);
    uint32_t getHeartbeat();
    // Attaches (ring non-null) or detaches a channel's ring; 0 on success, 1 on failure.
    uint32_t setChannelRing(bool is_input, uint32_t channel, SharedRing* ring, uint64_t key, uint32_t flag);
    // Starts (run 1) or stops (0) the channels in the masks; returns the core's answer, or `run`
    // when the current slot holds no device.
    uint32_t switchChannels(uint32_t playback_mask, uint32_t capture_mask, uint32_t run);
    // *status_view and *key are overwritten with what the call left in the message.
    BOOL mapAsioStatus(uint32_t attach, uint64_t* key, SharedStatus** status_view);
    // Tells the endpoint driver before and after; returns the core message's result.
    BOOL setStreamRate(uint32_t old_rate, uint32_t new_rate);

private:
    HANDLE handles_[kMaxDevices] = {};
    int32_t deviceCount_ = 0;
    int32_t currentIndex_ = 0;
};

// Short-lived opens of the first interface of a class (both programs).
// Non-zero when any client streams on the first core device; 0 also when none can be opened.
uint32_t queryStreaming();
// Rate-change notices to the endpoint driver's control interface; each returns the u32 at 12 of
// the message after the call (the endpoint driver writes no reply, so 0).
uint32_t notifyRateChanging(uint32_t old_rate, uint32_t new_rate);
uint32_t notifyRateChanged(uint32_t new_rate);

}  // namespace pellor
