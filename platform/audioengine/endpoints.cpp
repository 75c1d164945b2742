#include "platform/audioengine/endpoints.h"

#include <algorithm>
#include <optional>

#include "platform/portcls/media_categories.h"

namespace audioengine {

namespace {

struct OutsidePin {
    std::u16string topology;
    ULONG pin;
};

// The topology filter joined to the wave filter's bridge pin, and its other pin.
std::optional<OutsidePin> FindOutsidePin(const pcl::FilterId& wave) {
    for (const pcl::PhysicalConnectionId& c : pcl::PhysicalConnections(wave.device)) {
        std::u16string topology;
        ULONG joined;
        if (c.fromFilter == wave.name) {
            topology = c.toFilter;
            joined = c.toPin;
        } else if (c.toFilter == wave.name) {
            topology = c.fromFilter;
            joined = c.fromPin;
        } else {
            continue;
        }
        std::unique_ptr<pcl::KsFilter> filter;
        if (!NT_SUCCESS(pcl::KsFilter::Open({wave.device, topology}, &filter))) return std::nullopt;
        for (ULONG pin = 0; pin < filter->pins().size(); ++pin)
            if (pin != joined) return OutsidePin{topology, pin};
    }
    return std::nullopt;
}

// A WaveRT filter as an endpoint, when it has a host pin and a connected topology filter.
std::optional<Endpoint> EndpointOf(const pcl::FilterId& id) {
    std::unique_ptr<pcl::KsFilter> wave;
    if (!NT_SUCCESS(pcl::KsFilter::Open(id, &wave)) || !wave->waveRt()) return std::nullopt;
    const auto& pins = wave->pins();
    auto host = std::find_if(pins.begin(), pins.end(),
                             [](const pcl::PinInfo& p) { return p.communication == KSPIN_COMMUNICATION_SINK; });
    std::optional<OutsidePin> outside = FindOutsidePin(id);
    if (host == pins.end() || !outside) return std::nullopt;
    std::unique_ptr<pcl::KsFilter> topology;
    if (!NT_SUCCESS(pcl::KsFilter::Open({id.device, outside->topology}, &topology))) return std::nullopt;
    const pcl::PinInfo& face = topology->pins().at(outside->pin);
    std::string name = pcl::MediaCategoryName(face.name);
    return Endpoint{name.empty() ? CategoryName(face.category) : name,
                    host->dataFlow == KSPIN_DATAFLOW_IN ? Direction::Render : Direction::Capture,
                    face.category,
                    face.name,
                    id,
                    static_cast<ULONG>(host - pins.begin())};
}

}  // namespace

std::vector<Endpoint> FindEndpoints() {
    std::vector<Endpoint> endpoints;
    for (const pcl::FilterId& id : pcl::RegisteredFilters())
        if (std::optional<Endpoint> endpoint = EndpointOf(id)) endpoints.push_back(*endpoint);
    std::stable_sort(endpoints.begin(), endpoints.end(), [](const Endpoint& a, const Endpoint& b) {
        if (a.direction != b.direction) return a.direction == Direction::Render;
        return a.wave.name < b.wave.name;
    });
    return endpoints;
}

const Endpoint* FindEndpoint(const std::vector<Endpoint>& endpoints, Direction direction, const std::string& name) {
    for (const Endpoint& e : endpoints)
        if (e.direction == direction && e.name == name) return &e;
    return nullptr;
}

std::string CategoryName(const GUID& category) {
    if (category == KSNODETYPE_SPEAKER) return "Speaker";
    if (category == KSNODETYPE_LINE_CONNECTOR) return "Line connector";
    if (category == KSNODETYPE_MICROPHONE_ARRAY) return "Microphone array";
    if (category == KSCATEGORY_AUDIO) return "Audio";
    return pcl::GuidText(category);
}

}  // namespace audioengine
