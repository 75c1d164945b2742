#include "tools/pellorctl/routing_table.h"

#include <algorithm>
#include <cctype>

#include "panel/routing/routemesh_layout.h"
#include "shared/core_codes.h"

namespace pellorctl {

namespace {

using pellor::panel::routemesh::ButtonColumn;
using pellor::panel::routemesh::kColumns;

const ButtonColumn* ColumnOf(int client, bool destination) {
    for (const ButtonColumn& column : kColumns)
        if (column.client == client && column.isDestination == destination) return &column;
    return nullptr;
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The toggle a name stands for, or null.
bool* ToggleNamed(Routing& routing, std::string_view name, std::string* canonical) {
    const struct {
        std::string_view name;
        bool Routing::*flag;
    } toggles[] = {{"muteWDM", &Routing::muteWdm},
                   {"muteASIO", &Routing::muteAsio},
                   {"mixVirtual12", &Routing::mixVirtual12},
                   {"mixVirtual34", &Routing::mixVirtual34}};
    for (const auto& toggle : toggles)
        if (SameWord(name, toggle.name)) {
            *canonical = toggle.name;
            return &(routing.*toggle.flag);
        }
    return nullptr;
}

}  // namespace

bool EditorOrder::operator()(const RoutePort& a, const RoutePort& b) const {
    const auto column = [](const RoutePort& port) {
        for (size_t i = 0; i < kColumns.size(); ++i)
            if (kColumns[i].client == port.client && kColumns[i].isDestination == port.destination) return i;
        return kColumns.size();
    };
    if (column(a) != column(b)) return column(a) < column(b);
    return a.channel < b.channel;
}

Routing RoutingOfState(const pellor::MixerState& state) {
    Routing routing;
    for (int client = 0; client < static_cast<int>(pellor::kClientCount); ++client) {
        for (int channel = 0; channel < static_cast<int>(pellor::kChannelsPerClient); ++channel) {
            const pellor::RouteEntry& entry = state.routes[client][channel];
            if (entry.playbackRouted == 0) continue;
            // The spare client's entries are drawn on the WDM buttons, as the editor does.
            const int sourceClient = client == static_cast<int>(pellor::CLIENT_SPARE) ? static_cast<int>(pellor::CLIENT_ENDPOINT) : client;
            const ButtonColumn* sources = ColumnOf(sourceClient, false);
            if (entry.exclusive != 0) (client == static_cast<int>(pellor::CLIENT_ASIO) ? routing.muteAsio : routing.muteWdm) = true;
            if (sources == nullptr || channel >= sources->count) continue;
            if (entry.targetClient >= pellor::kClientCount || entry.targetChannel >= pellor::kChannelsPerClient) continue;
            if (state.routes[entry.targetClient][entry.targetChannel].captureRouted == 0) continue;
            const int targetClient = static_cast<int>(entry.targetClient == pellor::CLIENT_ASIO ? pellor::CLIENT_ASIO : pellor::CLIENT_ENDPOINT);
            const ButtonColumn* destinations = ColumnOf(targetClient, true);
            const int targetChannel = static_cast<int>(entry.targetChannel);
            if (destinations == nullptr || targetChannel >= destinations->count) continue;
            routing.connections[{sourceClient, channel, false}] = {targetClient, targetChannel, true};
        }
    }
    routing.mixVirtual12 = state.mirrorPair2 != 0;
    routing.mixVirtual34 = state.mirrorPair3 != 0;
    return routing;
}

pellor::MixerState StateOfRouting(const Routing& routing) {
    pellor::MixerState state{};
    for (const auto& [source, destination] : routing.connections) {
        pellor::RouteEntry& entry = state.routes[source.client][source.channel];
        entry.playbackRouted = 1;
        entry.targetClient = static_cast<uint32_t>(destination.client);
        entry.targetChannel = static_cast<uint32_t>(destination.channel);
        entry.exclusive = 0;
        if (source.client == static_cast<int>(pellor::CLIENT_ASIO) && routing.muteAsio) state.routes[pellor::CLIENT_ASIO][source.channel].exclusive = 1;
        if (source.client == static_cast<int>(pellor::CLIENT_ENDPOINT) && routing.muteWdm) {
            state.routes[pellor::CLIENT_ENDPOINT][source.channel].exclusive = 1;
            state.routes[pellor::CLIENT_SPARE][source.channel].exclusive = 1;
        }
        state.routes[destination.client][destination.channel].captureRouted += 1;
    }
    state.mirrorPair2 = routing.mixVirtual12 ? 1 : 0;
    state.mirrorPair3 = routing.mixVirtual34 ? 1 : 0;
    return state;
}

std::string PortName(const RoutePort& port) {
    const ButtonColumn* column = ColumnOf(port.client, port.destination);
    return std::string(column != nullptr ? column->label : "?") + std::to_string(port.channel + 1);
}

bool ParsePort(std::string_view name, RoutePort* port) {
    for (const ButtonColumn& column : kColumns) {
        if (name.size() <= column.label.size() || !SameWord(name.substr(0, column.label.size()), column.label)) continue;
        const std::string_view number = name.substr(column.label.size());
        if (number.size() != 1 || number[0] < '1' || number[0] > '0' + column.count) continue;
        *port = {column.client, number[0] - '1', column.isDestination};
        return true;
    }
    return false;
}

bool ApplyRoutingChange(Routing& routing, std::string_view change, std::string* error) {
    const size_t equals = change.find('=');
    if (equals == std::string_view::npos) {
        *error = "\"" + std::string(change) + "\" is not a change: give SOURCE=DESTINATION, SOURCE=none or TOGGLE=on|off (" +
                 RoutingNames() + ")";
        return false;
    }
    const std::string_view name = change.substr(0, equals), value = change.substr(equals + 1);
    std::string toggleName;
    if (bool* toggle = ToggleNamed(routing, name, &toggleName)) {
        if (SameWord(value, "on") || SameWord(value, "off")) {
            *toggle = SameWord(value, "on");
            return true;
        }
        *error = toggleName + " is on or off, not \"" + std::string(value) + "\"";
        return false;
    }
    RoutePort source, destination;
    if (!ParsePort(name, &source) || source.destination) {
        *error = "\"" + std::string(name) + "\" is no source or toggle (" + RoutingNames() + ")";
        return false;
    }
    if (SameWord(value, "none")) {
        routing.connections.erase(source);
        return true;
    }
    if (!ParsePort(value, &destination) || !destination.destination) {
        *error = "\"" + std::string(value) + "\" is no destination for " + PortName(source) + " (" + RoutingNames() + ", or none)";
        return false;
    }
    routing.connections[source] = destination;  // a source feeds one destination
    return true;
}

std::string RoutingNames() {
    std::string sources, destinations;
    for (const ButtonColumn& column : kColumns) {
        std::string& list = column.isDestination ? destinations : sources;
        if (!list.empty()) list += ", ";
        list += std::string(column.label) + "1.." + std::to_string(column.count);
    }
    return "sources " + sources + "; destinations " + destinations + "; toggles muteWDM, muteASIO, mixVirtual12, mixVirtual34";
}

}  // namespace pellorctl
