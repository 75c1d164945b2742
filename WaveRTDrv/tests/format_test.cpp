// Format negotiation of the WaveRT miniport: the format check, the intersection, the
// proposed-format properties and the published topology.
#include "WaveRTDrv/endpoint_descriptors.h"
#include "WaveRTDrv/tests/miniport_fixture.h"
#include "WaveRTDrv/wavert_properties.h"

namespace wavert::test {
namespace {

struct FormatCase {
    const char* what;
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE format;
    NTSTATUS render;
    NTSTATUS capture;
};

KSDATAFORMAT_WAVEFORMATEXTENSIBLE WithMask(DWORD mask) {
    auto f = Format(32, 24, 48000);
    f.WaveFormatExt.dwChannelMask = mask;
    return f;
}

class FormatTest : public MiniportFixture {};

TEST_F(FormatTest, TheCheckAcceptsOnlyDeviceFormatsAtTheCoreRate) {
    const FormatCase cases[] = {
        {"24-in-32 at the core rate", Format(32, 24, 48000), STATUS_SUCCESS, STATUS_SUCCESS},
        {"16-bit extensible", Format(16, 16, 48000), STATUS_SUCCESS, STATUS_SUCCESS},
        {"44100 while the core runs 48000", Format(32, 24, 44100), STATUS_NO_MATCH, STATUS_NO_MATCH},
        {"plain 16-bit PCM", Format(16, 16, 48000, false), STATUS_SUCCESS, STATUS_SUCCESS},
        {"plain 8-bit PCM", Format(8, 8, 48000, false), STATUS_NO_MATCH, STATUS_NO_MATCH},
        {"plain packed 24-bit PCM", Format(24, 24, 48000, false), STATUS_NO_MATCH, STATUS_NO_MATCH},
        {"32 valid in 32", Format(32, 32, 48000), STATUS_NO_MATCH, STATUS_NO_MATCH},
        {"packed 24 extensible", Format(24, 24, 48000), STATUS_NO_MATCH, STATUS_NO_MATCH},
        {"mono", Format(16, 16, 48000, true, 1), STATUS_NO_MATCH, STATUS_NO_MATCH},
        {"channel mask front centre", WithMask(0x4), STATUS_SUCCESS, STATUS_NO_MATCH},
    };
    WaveRtMiniport* render = miniport(DEVICE_KIND_RENDER);
    WaveRtMiniport* capture = miniport(DEVICE_KIND_CAPTURE);
    for (const FormatCase& c : cases) {
        EXPECT_EQ(render->ValidateFormat(0, &c.format.DataFormat), c.render) << c.what;
        EXPECT_EQ(capture->ValidateFormat(1, &c.format.DataFormat), c.capture) << c.what;
    }
    EXPECT_EQ(render->ValidateFormat(2, &cases[0].format.DataFormat), STATUS_INVALID_PARAMETER);
}

template <typename Change>
KSDATAFORMAT_WAVEFORMATEXTENSIBLE Changed(KSDATAFORMAT_WAVEFORMATEXTENSIBLE f, Change change) {
    change(f);
    return f;
}

// Requests a hostile client can make: each is refused with a status at stream creation and
// leaves no pool behind, while a stream already running on another endpoint goes on.
TEST_F(FormatTest, HostileFormatsAreRefusedWithNothingAllocatedAndOtherStreamsGoOn) {
    using F = KSDATAFORMAT_WAVEFORMATEXTENSIBLE;
    const struct {
        const char* what;
        F format;
    } cases[] = {
        {"64-bit container with 24 valid bits", Format(64, 24, 48000)},
        {"48-bit container with 16 valid bits", Format(48, 16, 48000)},
        {"zero byte rate", Changed(Format(32, 24, 48000), [](F& f) { f.WaveFormatExt.Format.nAvgBytesPerSec = 0; })},
        {"byte rate of another format", Changed(Format(16, 16, 48000), [](F& f) { f.WaveFormatExt.Format.nAvgBytesPerSec = 1; })},
        {"cbSize beyond the format", Changed(Format(32, 24, 48000), [](F& f) { f.WaveFormatExt.Format.cbSize = 0xFFFF; })},
        {"extensible tag in a short format",
         Changed(Format(32, 24, 48000), [](F& f) { f.DataFormat.FormatSize = sizeof(KSDATAFORMAT_WAVEFORMATEX); })},
        {"format shorter than its header", Changed(Format(32, 24, 48000), [](F& f) { f.DataFormat.FormatSize = 70; })},
        {"zero channels", Changed(Format(16, 16, 48000), [](F& f) { f.WaveFormatExt.Format.nChannels = 0; })},
        {"zero rate", Changed(Format(16, 16, 48000), [](F& f) { f.WaveFormatExt.Format.nSamplesPerSec = 0; })},
    };
    WaveRtMiniport* running = miniport(DEVICE_KIND_RENDER, 0);
    IMiniportWaveRTStreamNotification* good = stream(running, Format(32, 24, 48000));
    ASSERT_NE(good, nullptr);
    MDL* mdl = nullptr;
    ULONG bytes = 0, offset = 0;
    MEMORY_CACHING_TYPE cache;
    ASSERT_EQ(good->AllocateAudioBuffer(19200, &mdl, &bytes, &offset, &cache), STATUS_SUCCESS);
    good->SetState(KSSTATE_RUN);
    for (DeviceKind kind : {DEVICE_KIND_RENDER, DEVICE_KIND_CAPTURE}) {
        WaveRtMiniport* target = miniport(kind, 1);
        for (const auto& c : cases) {
            size_t held = nt::PoolHeldBy(nullptr).size();
            NTSTATUS status = STATUS_SUCCESS;
            EXPECT_EQ(stream(target, c.format, &status), nullptr) << c.what;
            EXPECT_EQ(status, STATUS_NO_MATCH) << c.what;
            EXPECT_EQ(nt::PoolHeldBy(nullptr).size(), held) << c.what;
        }
    }
    KSAUDIO_POSITION before{}, after{};
    good->GetPosition(&before);
    for (int i = 0; i < 20; ++i) core.playPeriod();
    good->GetPosition(&after);
    EXPECT_NE(after.PlayOffset, before.PlayOffset);
    good->SetState(KSSTATE_STOP);
    good->FreeAudioBuffer(mdl, bytes);
    EXPECT_EQ(good->Release(), 0u);
}

TEST_F(FormatTest, TheCheckFollowsTheCoreRate) {
    core.rate = 96000;
    WaveRtMiniport* render = miniport(DEVICE_KIND_RENDER);
    auto at96 = Format(32, 24, 96000);
    auto at48 = Format(32, 24, 48000);
    EXPECT_EQ(render->ValidateFormat(0, &at96.DataFormat), STATUS_SUCCESS);
    EXPECT_EQ(render->ValidateFormat(0, &at48.DataFormat), STATUS_NO_MATCH);
    core.rate = 48000;
    EXPECT_EQ(render->ValidateFormat(0, &at48.DataFormat), STATUS_SUCCESS);
}

TEST_F(FormatTest, IntersectionAlwaysOffersStereo24In32AtTheCoreRate) {
    core.rate = 96000;
    WaveRtMiniport* capture = miniport(DEVICE_KIND_CAPTURE);
    KSDATARANGE_AUDIO mono16 = {{sizeof(KSDATARANGE_AUDIO), 0, 0, 0, KSDATAFORMAT_TYPE_AUDIO, KSDATAFORMAT_SUBTYPE_PCM,
                                 KSDATAFORMAT_SPECIFIER_WAVEFORMATEX}, 1, 16, 16, 8000, 8000};
    KSDATARANGE own = *kCaptureWaveDescription.Pins[1].KsPinDescriptor.DataRanges[0];
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE result{};
    ULONG written = 0;
    EXPECT_EQ(capture->DataRangeIntersection(1, &mono16.DataRange, &own, 0, &result, &written), STATUS_BUFFER_OVERFLOW);
    EXPECT_EQ(written, 104u);
    EXPECT_EQ(capture->DataRangeIntersection(1, &mono16.DataRange, &own, 100, &result, &written), STATUS_BUFFER_TOO_SMALL);
    ASSERT_EQ(capture->DataRangeIntersection(1, &mono16.DataRange, &own, sizeof result, &result, &written), STATUS_SUCCESS);
    const WAVEFORMATEX& w = result.WaveFormatExt.Format;
    EXPECT_EQ(w.wFormatTag, WAVE_FORMAT_EXTENSIBLE);
    EXPECT_EQ(w.nChannels, 2);
    EXPECT_EQ(w.nSamplesPerSec, 96000u);
    EXPECT_EQ(w.nAvgBytesPerSec, 768000u);
    EXPECT_EQ(w.wBitsPerSample, 32);
    EXPECT_EQ(result.WaveFormatExt.Samples.wValidBitsPerSample, 24);
    EXPECT_EQ(result.DataFormat.FormatSize, 104u);
    EXPECT_EQ(capture->ValidateFormat(1, &result.DataFormat), STATUS_SUCCESS);  // the offer passes the check
}

TEST_F(FormatTest, ProposedFormatPropertiesOnStreamingAndBridgePins) {
    WaveRtMiniport* render = miniport(DEVICE_KIND_RENDER);
    const PCPROPERTY_ITEM* items = kRenderWaveDescription.AutomationTable->Properties;
    auto request = [&](const PCPROPERTY_ITEM& item, ULONG verb, ULONG pin, void* value, ULONG bytes, ULONG instance_bytes = 8) {
        ULONG instance[2] = {pin, 0};
        PCPROPERTY_REQUEST r{static_cast<IMiniportWaveRT*>(render), nullptr, KSFILTER_NODE, &item, verb, instance_bytes,
                             instance, bytes, value, nullptr};
        return item.Handler(&r);
    };
    auto good = Format(16, 16, 48000);
    auto late = Format(16, 16, 44100);
    EXPECT_EQ(request(items[0], KSPROPERTY_TYPE_SET, 0, &good, sizeof good), STATUS_SUCCESS);
    EXPECT_EQ(request(items[0], KSPROPERTY_TYPE_SET, 0, &late, sizeof late), STATUS_NO_MATCH);
    EXPECT_EQ(request(items[0], KSPROPERTY_TYPE_SET, 1, &good, sizeof good), STATUS_NOT_SUPPORTED);
    EXPECT_EQ(request(items[0], KSPROPERTY_TYPE_SET, 0, &good, sizeof good, 4), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(request(items[0], KSPROPERTY_TYPE_GET, 0, &good, sizeof good), STATUS_INVALID_DEVICE_REQUEST);
    EXPECT_EQ(request(items[0], KSPROPERTY_TYPE_SET, 0, &good, 0), STATUS_BUFFER_OVERFLOW);
    auto claims_more = Changed(good, [](KSDATAFORMAT_WAVEFORMATEXTENSIBLE& f) { f.DataFormat.FormatSize = 4096; });
    EXPECT_EQ(request(items[0], KSPROPERTY_TYPE_SET, 0, &claims_more, sizeof claims_more), STATUS_INVALID_PARAMETER);
    KSPROPERTY_DESCRIPTION description{};
    EXPECT_EQ(request(items[0], KSPROPERTY_TYPE_BASICSUPPORT, 0, &description, sizeof description), STATUS_SUCCESS);
    EXPECT_EQ(description.DescriptionSize, 40u);
    EXPECT_EQ(request(items[1], KSPROPERTY_TYPE_GET, 0, &good, sizeof good), STATUS_NOT_SUPPORTED);
    EXPECT_EQ(request(items[1], KSPROPERTY_TYPE_GET, 2, &good, sizeof good), STATUS_INVALID_PARAMETER);
}

TEST_F(FormatTest, ModesAreRawOnStreamingPinsOnly) {
    WaveRtMiniport* capture = miniport(DEVICE_KIND_CAPTURE);
    GUID modes[2];
    ULONG count = 1;
    EXPECT_EQ(capture->GetModes(1, modes, &count), STATUS_BUFFER_TOO_SMALL);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(capture->GetModes(1, modes, &count), STATUS_SUCCESS);
    EXPECT_EQ(modes[1], AUDIO_SIGNALPROCESSINGMODE_RAW);
    count = 0;
    EXPECT_EQ(capture->GetModes(1, nullptr, &count), STATUS_SUCCESS);  // a count query
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(capture->GetModes(0, modes, &count), STATUS_NOT_SUPPORTED);
    EXPECT_EQ(capture->GetModes(2, modes, &count), STATUS_INVALID_PARAMETER);
}

}  // namespace
}  // namespace wavert::test
