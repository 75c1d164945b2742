// The RouteMESH routing as the panel's editor shows it, in words: connections from a source
// ("PhysicIn1", "WDMout3", "ASIOout2") to a destination ("WDMin1", "ASIOin2") and the four
// toggles ("muteWDM", "muteASIO", "mixVirtual12", "mixVirtual34"). It is read from the route
// table and written back into one exactly as the editor loads and commits it, so a table the
// tool wrote opens the same in the panel and the other way round.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shared/mixer_state.h"

namespace pellorctl {

struct RoutePort {
    int client = 0;
    int channel = 0;  // 0-based
    bool destination = false;
    friend bool operator==(const RoutePort&, const RoutePort&) = default;
};

// The editor's order: its columns left to right (inputs, WDM, ASIO), each top to bottom.
struct EditorOrder {
    bool operator()(const RoutePort& a, const RoutePort& b) const;
};

struct Routing {
    std::map<RoutePort, RoutePort, EditorOrder> connections;  // source -> destination
    bool muteWdm = false;
    bool muteAsio = false;
    bool mixVirtual12 = false;
    bool mixVirtual34 = false;
};

// What the editor draws for a table: a connection for each routed source whose destination
// takes the bus, toggles from the exclusive and mirror flags.
Routing RoutingOfState(const pellor::MixerState& state);
// The record the editor commits for a routing: only the mirror flags and route table filled.
pellor::MixerState StateOfRouting(const Routing& routing);

std::string PortName(const RoutePort& port);
// "PhysicIn1" … (any case); nothing when the name is no button of the editor.
bool ParsePort(std::string_view name, RoutePort* port);

// One change, "SOURCE=DESTINATION", "SOURCE=none" or "TOGGLE=on|off"; false with a sentence
// naming the allowed names and values.
bool ApplyRoutingChange(Routing& routing, std::string_view change, std::string* error);

// The editor's names, for usage texts: "sources PhysicIn1..4, WDMout1..6, ASIOout1..6; …".
std::string RoutingNames();

}  // namespace pellorctl
