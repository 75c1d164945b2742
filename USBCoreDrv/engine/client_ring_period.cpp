// A period's view of each of the endpoint driver's rings, read once per ring.
#include "USBCoreDrv/engine/engine_internal.h"

namespace core {

bool ClientRingPeriod::skipped(const pellor::ClientRing* ring) const {
    for (ULONG i = 0; i < skippedCount_; ++i)
        if (skipped_[i] == ring) return true;
    return false;
}

void ClientRingPeriod::column(pellor::ClientRing* ring, ULONG channel, ChannelSpans* spans) {
    if (ring == nullptr || ring->channels == 0) return;  // 0 channels: refused at attachment
    if (skipped(ring)) return;
    if (ring != last_) {
        last_ = ring;
        if (direction_ == pellor::DIR_CAPTURE) {
            view_ = WriteView(*ring, periodFrames_);
            if (view_.total() != 0) ring->pendingWrite = view_.total();
        } else {
            view_ = ReadView(*ring, periodFrames_);
            if (view_.total() < periodFrames_) view_ = RingView{};
            ring->pendingRead = view_.total();
        }
    }
    if (view_.total() == 0) return;
    *spans = ColumnOf(*ring, reinterpret_cast<uint8_t*>(ring->data), view_, ColumnInRing(channel, ring->channels), ring->channels);
}

}  // namespace core
