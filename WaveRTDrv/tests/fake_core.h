// A stand-in for the core driver's side of the core link: records every request, answers the
// rate and period queries, keeps the ring and callback tables, and moves ring data per period
// as the core's engine does (whole periods from playback rings, first spans into capture rings).
#pragma once

#include <cstring>
#include <vector>

#include "shared/core_codes.h"
#include "shared/core_link.h"
#include "shared/rings.h"

namespace wavert::test {

struct FakeCore {
    struct Request {
        uint32_t type;
        pellor::CoreMessage message;
    };
    struct Callback {
        uint32_t accumulator, period;
        void (*function)(uint32_t, void*, uint32_t);
        void* context;
    };

    uint32_t rate = 48000;
    uint32_t bufferFrames = 256;
    std::vector<Request> requests;
    pellor::ClientRing* rings[2][6] = {};
    uint32_t channelMask[2] = {};
    Callback callbacks[2][16] = {};
    std::vector<int32_t> played[6];  // per core playback channel
    int32_t nextInput = 0x100;       // counting capture input, in 32-bit slots

    static void Dispatch(void* core, uint32_t type, pellor::CoreMessage* m) { static_cast<FakeCore*>(core)->handle(type, m); }

    pellor::CoreLinkInterface link(uint32_t endpoint_index) {
        pellor::CoreLinkInterface l{};
        l.Size = sizeof l;
        l.Version = 1;
        l.MessageDisPatch = Dispatch;
        l.coreObject = this;
        l.childIndex = endpoint_index;
        l.startRate = rate;
        l.ready = 1;
        return l;
    }

    void handle(uint32_t type, pellor::CoreMessage* m) {
        requests.push_back({type, *m});
        switch (type) {
        case pellor::MSG_GET_FORMAT: m->count = rate; m->b = m->c = 0; break;
        case pellor::MSG_GET_BUFFER_FRAMES: m->a = bufferFrames; break;
        case pellor::MSG_START_CHANNELS:
        case pellor::MSG_STOP_CHANNELS:
            for (uint32_t i = 0; i < m->count; ++i) {
                uint32_t bit = 1u << (2 * m->b + i);
                channelMask[m->a] = type == pellor::MSG_START_CHANNELS ? channelMask[m->a] | bit : channelMask[m->a] & ~bit;
            }
            break;
        case pellor::MSG_SET_CHANNEL_RING:
            for (uint32_t i = 0; i < m->count; ++i) rings[m->a][2 * m->b + i] = reinterpret_cast<pellor::ClientRing*>(m->p);
            break;
        case pellor::MSG_REGISTER_POSITION_CALLBACK:
            callbacks[m->a][m->c] = {m->b, m->b, reinterpret_cast<void (*)(uint32_t, void*, uint32_t)>(m->q),
                                     reinterpret_cast<void*>(m->r)};
            break;
        default: break;
        }
    }

    std::vector<uint32_t> types() const {
        std::vector<uint32_t> t;
        for (const Request& r : requests) t.push_back(r.type);
        return t;
    }

    static uint32_t Fill(const pellor::ClientRing& r) { return (r.writeIndex - r.readIndex) & r.indexMask; }

    // One core period of playback: each running channel with a ring holding a whole period
    // contributes its column, else silence.
    void playPeriod() {
        for (uint32_t ch = 0; ch < 6; ++ch) {
            pellor::ClientRing* r = rings[0][ch];
            bool on = (channelMask[0] >> ch) & 1;
            bool whole = on && r != nullptr && Fill(*r) >= bufferFrames;
            for (uint32_t i = 0; i < bufferFrames; ++i) {
                int32_t v = 0;
                if (whole) {
                    uint32_t slot = (r->readIndex + i) & r->slotMask;
                    std::memcpy(&v, reinterpret_cast<uint8_t*>(r->data) + slot * r->elementBytes + 4 * (ch % r->channels), 4);
                }
                played[ch].push_back(v);
            }
        }
        for (uint32_t ch = 0; ch < 6; ch += 2) {  // each stereo ring is advanced once
            pellor::ClientRing* r = rings[0][ch];
            if (((channelMask[0] >> ch) & 1) && r != nullptr && Fill(*r) >= bufferFrames)
                r->readIndex = (r->readIndex + bufferFrames) & r->indexMask;
        }
    }

    // One core period of capture into every running ring: a count that steps per frame.
    void capturePeriod() {
        for (uint32_t ch = 0; ch < 6; ch += 2) {
            pellor::ClientRing* r = rings[1][ch];
            if (!((channelMask[1] >> ch) & 1) || r == nullptr) continue;
            uint32_t room = std::min(bufferFrames, r->capacity - Fill(*r));
            uint32_t first = std::min(room, r->capacity - (r->writeIndex & r->slotMask));
            for (uint32_t i = 0; i < first; ++i) {
                uint32_t slot = (r->writeIndex + i) & r->slotMask;
                for (uint32_t c = 0; c < r->channels; ++c) {
                    int32_t v = (nextInput + static_cast<int32_t>(i)) * 256 * static_cast<int32_t>(c + 1);
                    std::memcpy(reinterpret_cast<uint8_t*>(r->data) + slot * r->elementBytes + 4 * c, &v, 4);
                }
            }
            r->writeIndex = (r->writeIndex + first) & r->indexMask;
        }
        nextInput += static_cast<int32_t>(bufferFrames);
    }

    // `frames` of a direction pass: the position callbacks run as the core's completions run them.
    void passFrames(uint32_t direction, uint32_t frames) {
        for (Callback& cb : callbacks[direction]) {
            if (cb.function == nullptr || cb.period == 0) continue;
            cb.accumulator += frames;
            while (cb.accumulator >= cb.period) {
                cb.accumulator -= cb.period;
                cb.function(0, cb.context, cb.period);
            }
        }
    }
};

}  // namespace wavert::test
