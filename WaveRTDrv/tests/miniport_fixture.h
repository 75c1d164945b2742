// A WaveRT miniport of one endpoint on a fake core, with a WaveRT port of the library, for
// tests of formats and streams without a machine around them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "WaveRTDrv/endpoint_pair.h"
#include "WaveRTDrv/tests/fake_core.h"
#include "WaveRTDrv/wavert_miniport.h"
#include "WaveRTDrv/wavert_stream.h"
#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/verifier.h"
#include "platform/portcls/port_base.h"

namespace wavert::test {

inline KSDATAFORMAT_WAVEFORMATEXTENSIBLE Format(WORD container_bits, WORD valid_bits, DWORD rate_hz,
                                                bool extensible = true, WORD channels = 2) {
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE f{};
    WORD block = static_cast<WORD>(channels * container_bits / 8);
    f.DataFormat = {extensible ? ULONG(sizeof f) : ULONG(sizeof(KSDATAFORMAT_WAVEFORMATEX)), 0, 0, 0,
                    KSDATAFORMAT_TYPE_AUDIO, KSDATAFORMAT_SUBTYPE_PCM, KSDATAFORMAT_SPECIFIER_WAVEFORMATEX};
    f.WaveFormatExt.Format = {extensible ? WAVE_FORMAT_EXTENSIBLE : WAVE_FORMAT_PCM, channels, rate_hz, rate_hz * block,
                              block, container_bits, WORD(extensible ? 22 : 0)};
    f.WaveFormatExt.Samples.wValidBitsPerSample = valid_bits;
    f.WaveFormatExt.dwChannelMask = KSAUDIO_SPEAKER_STEREO;
    f.WaveFormatExt.SubFormat = KSDATAFORMAT_SUBTYPE_PCM;
    return f;
}

class MiniportFixture : public ::testing::Test {
protected:
    MiniportFixture() {
        nt::SetVerifierHandler([](const std::string& text) { ADD_FAILURE() << "verifier: " << text; });
    }
    ~MiniportFixture() override {
        for (auto& m : miniports_) m->Release();
        for (auto& p : ports_) p->Release();
        nt::SetVerifierHandler(nullptr);
    }

    WaveRtMiniport* miniport(DeviceKind kind, ULONG endpoint_index = 0) {
        links_.push_back(std::make_unique<pellor::CoreLinkInterface>(core.link(endpoint_index)));
        IUnknown* unknown = nullptr;
        EndpointPair* pair = kind == DEVICE_KIND_RENDER ? &g_renderPair : &g_capturePair;
        EXPECT_EQ(CreateWaveRtMiniport(&unknown, CLSID_PortWaveRT, nullptr, NonPagedPoolNx, nullptr, links_.back().get(), pair),
                  STATUS_SUCCESS);
        auto* m = MiniportOf(unknown);
        IPort* port = nullptr;
        PcNewPort(&port, CLSID_PortWaveRT);
        IPortWaveRT* wave_port = nullptr;
        port->QueryInterface(IID_IPortWaveRT, reinterpret_cast<PVOID*>(&wave_port));
        EXPECT_EQ(m->Init(nullptr, nullptr, wave_port), STATUS_SUCCESS);
        wave_port->Release();
        ports_.push_back(port);
        miniports_.push_back(m);
        return m;
    }

    // A stream on the miniport's streaming pin; nullptr with the status when refused.
    IMiniportWaveRTStreamNotification* stream(WaveRtMiniport* m, const KSDATAFORMAT_WAVEFORMATEXTENSIBLE& format,
                                              NTSTATUS* status = nullptr) {
        IPortWaveRTStream* pages = nullptr;
        pcl::NewPortWaveRTStream(&pages);
        bool capture = m->kind() == DEVICE_KIND_CAPTURE;
        IMiniportWaveRTStream* s = nullptr;
        NTSTATUS result = m->NewStream(&s, pages, capture ? 1 : 0, capture, const_cast<KSDATAFORMAT*>(&format.DataFormat));
        pages->Release();
        if (status != nullptr) *status = result;
        return static_cast<IMiniportWaveRTStreamNotification*>(s);
    }

    machine::SimulatedScheduler sim{machine::testing::Seed(11)};
    FakeCore core;

private:
    std::vector<std::unique_ptr<pellor::CoreLinkInterface>> links_;
    std::vector<IPort*> ports_;
    std::vector<WaveRtMiniport*> miniports_;
};

}  // namespace wavert::test
