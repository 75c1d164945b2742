// The audio endpoints of the machine as the audio system sees them: one per WaveRT filter,
// named and classed by the outside pin of the topology filter its bridge pin is physically
// connected to.
#pragma once

#include <string>
#include <vector>

#include "platform/portcls/ks_client.h"

namespace audioengine {

enum class Direction { Render, Capture };

struct Endpoint {
    std::string name;        // the friendly name registered for the pin name, else the category name
    Direction direction;
    GUID category;           // of the topology pin that faces the outside world
    GUID nameGuid;           // that pin's name; all zero when it has none
    pcl::FilterId wave;      // the WaveRT filter that streams
    ULONG streamingPin;      // its host pin
};

// Every endpoint of every adapter, render before capture, each in the order of its wave
// filter's name.
std::vector<Endpoint> FindEndpoints();
// The first endpoint of that direction with that name, or nullptr.
const Endpoint* FindEndpoint(const std::vector<Endpoint>& endpoints, Direction direction, const std::string& name);
// "Speaker", "Line connector" … for reports.
std::string CategoryName(const GUID& category);

}  // namespace audioengine
