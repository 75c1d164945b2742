// The commands: each reads or changes the device through the device session and prints one
// text report or one JSON document (JSON lines while watching).
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "devaccess/core_device_set.h"
#include "panel/face/preset_file.h"
#include "shared/core_codes.h"
#include "tools/pellorctl/command_line.h"
#include "tools/pellorctl/controls.h"
#include "tools/pellorctl/device_session.h"
#include "tools/pellorctl/pellorctl.h"
#include "tools/pellorctl/routing_table.h"

namespace pellorctl {

namespace {

using nlohmann::json;

// What a command ends with: its exit status and, on failure, the sentence.
struct Outcome {
    int status = kSucceeded;
    std::string error;
};
constexpr long kDeviceNumberMax = 999;

Outcome Failed(std::string sentence) { return {kFailed, std::move(sentence)}; }
Outcome Usage(std::string sentence) { return {kUsageError, std::move(sentence)}; }

class Command {
public:
    Command(const Invocation& invocation, const Environment& environment) : in(invocation), env(environment) {}

    Outcome run();

private:
    Outcome list();
    Outcome info();
    Outcome status();
    Outcome get();
    Outcome set();
    Outcome routing();
    Outcome meters();
    Outcome machineRequest();

    // Connects to the machine when the environment asks for it; once.
    Outcome attach();
    // Opens the devices and selects the one asked for (--device or the positional DEV).
    Outcome openDevice(size_t positionalAt);
    Outcome readControl(const Control& control, json* value);
    Outcome writeControl(const Control& control, const ControlValue& value);
    Outcome routingResult(json extra);
    json meterLine(const pellor::SharedStatus& status) const;

    void emit(const json& document) const { env.out << document.dump(in.watch ? -1 : 2) << "\n"; }
    void text(const std::string& line) const { env.out << line << "\n"; }

    const Invocation& in;
    const Environment& env;
    MachineRequests* machine = env.machine;
    bool attached = false;
    DeviceSession device;  // makes no Win32 call until it is opened
    int selected = 0;
};

std::string Padded(const std::string& word, size_t width) { return word + std::string(word.size() < width ? width - word.size() : 1, ' '); }

std::string Hex4(uint32_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value & 0xFFFF);
    return text;
}

// The vendor or product ID in an instance ("USB\VID_5A52&PID_0103\1"), -1 when absent.
int IdInInstance(const std::string& instance, const std::string& key) {
    const size_t at = instance.find(key);
    if (at == std::string::npos || at + key.size() + 4 > instance.size()) return -1;
    return static_cast<int>(std::strtol(instance.substr(at + key.size(), 4).c_str(), nullptr, 16));
}

// dBFS of a meter byte (the top seven bits of the peak): the byte's lower bound; none for 0.
json MeterDbfs(uint8_t level) {
    if (level == 0) return nullptr;
    return std::round(200.0 * std::log10(level / 128.0)) / 10.0;
}

std::string MeterText(uint8_t level) {
    std::ostringstream text;
    text << std::setw(3) << int{level};
    if (level == 0) text << " (silent)   ";
    else text << " (" << std::fixed << std::setprecision(1) << std::setw(5) << std::round(200.0 * std::log10(level / 128.0)) / 10.0
              << " dB)";
    return text.str();
}

std::string ValueText(const Control& control, const json& value) {
    switch (control.kind) {
    case ControlKind::Rate: return std::to_string(value.get<int64_t>()) + " Hz";
    case ControlKind::Buffer: return std::to_string(value.get<int64_t>()) + " frames";
    case ControlKind::UsbBuffers: return std::to_string(value.get<int64_t>());
    case ControlKind::Output: return std::to_string(value.get<int64_t>()) + " dB";
    case ControlKind::Mute:
    case ControlKind::Phantom: return value.get<bool>() ? "on" : "off";
    case ControlKind::Mode:
    case ControlKind::Loop: return value.get<std::string>();
    }
    return "?";
}

Outcome Command::run() {
    const std::string& c = in.command;
    if (in.watch && c != "meters") return Usage("--watch belongs to meters");
    if ((in.intervalMs || in.count) && !in.watch) return Usage("--interval and --count belong to meters --watch");
    if (c == "list") return in.operands.empty() ? list() : Usage("list takes no arguments");
    if (c == "info") return info();
    if (c == "status") return status();
    if (c == "get") return get();
    if (c == "set") return set();
    if (c == "routing") return routing();
    if (c == "meters") return in.operands.empty() ? meters() : Usage("meters takes no arguments");
    return machineRequest();
}

Outcome Command::attach() {
    if (attached || !env.attach) return {};
    std::string error;
    machine = env.attach(&error);
    if (machine == nullptr) return Failed(error);
    attached = true;
    return {};
}

Outcome Command::openDevice(size_t positionalAt) {
    std::optional<int> asked = in.device;
    if (in.operands.size() > positionalAt) {
        char* end = nullptr;
        const long number = std::strtol(in.operands[positionalAt].c_str(), &end, 10);
        if (in.operands.size() > positionalAt + 1 || *end != 0 || end == in.operands[positionalAt].c_str() || number < 1 ||
            number > kDeviceNumberMax)
            return Usage(in.command + " takes one device number (see pellorctl list)");
        if (asked && *asked != number) return Usage("the device is given twice, as " + std::to_string(*asked) + " and " +
                                                    std::to_string(number));
        asked = static_cast<int>(number);
    }
    if (Outcome connected = attach(); connected.status != kSucceeded) return connected;
    std::string error;
    if (!device.open(&error)) return Failed(error);
    selected = asked.value_or(device.number(0));
    if (!device.selectNumber(selected))
        return Failed("there is no device " + std::to_string(selected) + ": " + (device.count() == 1 ? "device " : "devices ") +
                      device.numbers() + (device.count() == 1 ? " is" : " are") + " plugged in");
    return {};
}

Outcome Command::list() {
    if (in.device) return Usage("list shows every device; --device belongs to the other commands");
    if (Outcome connected = attach(); connected.status != kSucceeded) return connected;
    std::string error;
    json devices = json::array();
    if (!device.open(&error)) {
        if (!InterfacePaths(pellor::kCoreInterfaceGuid).empty()) return Failed(error);
        // No device is an empty list, not a failure.
    }
    const uint32_t streaming = device.count() > 0 ? pellor::queryStreaming() : 0;
    for (int i = 0; i < device.count(); ++i) {
        device.select(i);
        pellor::MixerState state{};
        if (!device.readState(&state)) return Failed("device " + std::to_string(device.number(i)) + " did not give its settings: " + ErrorText(GetLastError()));
        // The streaming query reaches the first listed device only.
        const std::string stateName = i == 0 ? (streaming != 0 ? "streaming" : "idle") : "started";
        devices.push_back({{"device", device.number(i)},
                           {"instance", InstanceOfPath(device.paths()[static_cast<size_t>(i)])},
                           {"state", stateName},
                           {"rate", state.sampleRate},
                           {"period", device.bufferFrames()},
                           {"usbBuffers", state.usbBufferCount}});
    }
    if (in.json) {
        emit({{"devices", devices}});
        return {};
    }
    if (devices.empty()) {
        text("no Pellor p3 is plugged in");
        return {};
    }
    text("DEV  INSTANCE                      STATE       RATE    PERIOD  USB-BUFFERS");
    for (const json& d : devices) {
        std::ostringstream line;
        line << Padded(std::to_string(d["device"].get<int>()), 5) << Padded(d["instance"].get<std::string>(), 30)
             << Padded(d["state"].get<std::string>(), 12) << Padded(std::to_string(d["rate"].get<uint32_t>()), 8)
             << Padded(std::to_string(d["period"].get<uint32_t>()), 8) << d["usbBuffers"].get<uint32_t>();
        text(line.str());
    }
    return {};
}

Outcome Command::info() {
    if (Outcome opened = openDevice(0); opened.status != kSucceeded) return opened;
    const std::string path = device.paths()[static_cast<size_t>(device.selected())];
    const std::string instance = InstanceOfPath(path);
    json interfaces = json::array({{{"class", "core control"}, {"path", path}}});
    if (device.selected() == 0) {
        const std::vector<std::string> endpoints = InterfacePaths(pellor::kEndpointControlGuid);
        if (!endpoints.empty()) interfaces.push_back({{"class", "endpoint control"}, {"path", endpoints.front()}});
    }
    HidIdentity hid;
    std::string hidError;
    json hidJson = nullptr;
    if (device.hidIdentity(&hid, &hidError))
        hidJson = {{"vendorId", hid.vendorId}, {"productId", hid.productId}, {"version", hid.version},
                   {"inputReportBytes", hid.inputReportBytes}, {"outputReportBytes", hid.outputReportBytes}};
    const auto orNull = [](const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); };
    json rates = json::array(), periods = json::array();
    for (uint32_t rate : pellor::kSampleRateTable) rates.push_back(rate);
    for (uint32_t frames = pellor::kBufferFramesMin; frames <= pellor::kBufferFramesMax; frames *= 2) periods.push_back(frames);
    const int vendor = IdInInstance(instance, "VID_"), product = IdInInstance(instance, "PID_");
    json out = {{"device", selected},
                {"instance", instance},
                {"vendorId", vendor >= 0 ? json(vendor) : json(nullptr)},
                {"productId", product >= 0 ? json(product) : json(nullptr)},
                {"manufacturer", orNull(hid.manufacturer)},
                {"product", orNull(hid.product)},
                {"serial", orNull(hid.serialNumber)},
                {"interfaces", interfaces},
                {"hid", hidJson},
                {"channels", {{"inputs", pellor::kUsbChannels}, {"outputs", pellor::kUsbChannels}}},
                {"rates", rates},
                {"periods", periods},
                {"usbBuffers", {{"min", pellor::kUsbBufferCountMin}, {"max", pellor::kUsbBufferCountMax}}}};
    if (in.json) {
        emit(out);
        return {};
    }
    text("device " + std::to_string(selected));
    text("  instance     " + instance);
    if (vendor >= 0 && product >= 0)
        text("  id           " + Hex4(static_cast<uint32_t>(vendor)) + ":" + Hex4(static_cast<uint32_t>(product)) + " (vendor:product)");
    // The strings come through the HID function: "none" when the device has no such string.
    const auto named = [&](const std::optional<std::string>& value) { return value ? *value : hidJson.is_null() ? "unavailable" : "none"; };
    text("  manufacturer " + named(hid.manufacturer));
    text("  product      " + named(hid.product));
    text("  serial       " + named(hid.serialNumber));
    text("  interfaces");
    for (const json& i : interfaces) text("    " + Padded(i["class"].get<std::string>(), 18) + i["path"].get<std::string>());
    if (!hidJson.is_null())
        text("    HID function      " + Hex4(hid.vendorId) + ":" + Hex4(hid.productId) + " version " + Hex4(hid.version) + ", reports " +
             std::to_string(hid.inputReportBytes) + " bytes in, " + std::to_string(hid.outputReportBytes) + " out");
    else
        text("    HID function      unavailable: " + hidError);
    text("  channels     " + std::to_string(pellor::kUsbChannels) + " in, " + std::to_string(pellor::kUsbChannels) + " out, 24-bit");
    std::string rateText, periodText;
    for (const json& r : rates) rateText += std::to_string(r.get<uint32_t>()) + " ";
    for (const json& p : periods) periodText += std::to_string(p.get<uint32_t>()) + " ";
    text("  rates        " + rateText + "Hz");
    text("  periods      " + periodText + "frames");
    text("  usb-buffers  " + std::to_string(pellor::kUsbBufferCountMin) + " to " + std::to_string(pellor::kUsbBufferCountMax));
    return {};
}

Outcome Command::status() {
    if (Outcome opened = openDevice(0); opened.status != kSucceeded) return opened;
    pellor::MixerState state{};
    if (!device.readState(&state)) return Failed("the device did not give its settings: " + ErrorText(GetLastError()));
    const uint32_t period = device.bufferFrames();
    json unavailable = json::array();
    json outputs = json::array();
    for (uint32_t i = 0; i < pellor::kUsbChannels; ++i) outputs.push_back(-static_cast<int64_t>(static_cast<int32_t>(state.outputAttenuation[i])));
    json input = nullptr;
    InputStage stage;
    std::string error;
    if (device.readInputStage(&stage, &error))
        input = {{"mode", ModeName(stage.mode)}, {"phantom", stage.phantom}, {"loop", LoopName(stage.loop)}};
    else
        unavailable.push_back("input stage: " + error);
    json meters = nullptr, rateChangeRefused = nullptr;
    if (std::optional<pellor::SharedStatus> block = device.readStatus(&error)) {
        meters = meterLine(*block);
        rateChangeRefused = block->rateChangeRefused != 0;
    } else {
        unavailable.push_back("meters: " + error);
    }
    const Routing routing = RoutingOfState(state);
    const uint32_t heartbeat = device.heartbeat();
    // The streaming query reaches the first listed device only.
    const std::string stateName = device.selected() == 0 ? (pellor::queryStreaming() != 0 ? "streaming" : "idle") : "started";
    json out = {{"device", selected},
                {"instance", InstanceOfPath(device.paths()[static_cast<size_t>(device.selected())])},
                {"state", stateName},
                {"rate", state.sampleRate},
                {"period", period},
                {"usbBuffers", state.usbBufferCount},
                {"outputs", outputs},
                {"mute", state.outputMute[0] != 0},
                {"input", input},
                {"routingConnections", routing.connections.size()},
                {"asioHeartbeat", heartbeat},
                {"rateChangeRefused", rateChangeRefused},
                {"meters", meters},
                {"unavailable", unavailable}};
    if (in.json) {
        emit(out);
        return {};
    }
    char periodMs[32];
    std::snprintf(periodMs, sizeof periodMs, "%.2f", state.sampleRate != 0 ? 1000.0 * period / state.sampleRate : 0.0);
    text("device " + std::to_string(selected) + "  " + out["instance"].get<std::string>());
    text("  state        " + stateName);
    text("  rate         " + std::to_string(state.sampleRate) + " Hz");
    text("  period       " + std::to_string(period) + " frames (" + periodMs + " ms)");
    text("  usb-buffers  " + std::to_string(state.usbBufferCount));
    std::string levels;
    for (size_t i = 0; i < outputs.size(); ++i)
        levels += (i != 0 ? ", " : "") + std::string("out") + std::to_string(i + 1) + " " + std::to_string(outputs[i].get<int64_t>()) + " dB";
    text("  outputs      " + levels + "; mute " + (state.outputMute[0] != 0 ? "on" : "off"));
    if (!input.is_null())
        text(std::string("  input        mode ") + ModeName(stage.mode) + ", phantom " + (stage.phantom ? "on" : "off") + ", loop " +
             LoopName(stage.loop));
    text("  routing      " + (routing.connections.empty() ? std::string("no connections")
                                                          : std::to_string(routing.connections.size()) + " connection" +
                                                                (routing.connections.size() == 1 ? "" : "s")));
    text("  asio         " + (heartbeat != 0 ? "a driver runs (heartbeat " + std::to_string(heartbeat) + ")" : std::string("no driver running")));
    if (!meters.is_null()) {
        std::string inText, outText;
        for (const json& v : meters["inputs"]) inText += " " + std::to_string(v.get<int>());
        for (const json& v : meters["outputs"]) outText += " " + std::to_string(v.get<int>());
        text("  meters       in" + inText + "; out" + outText + " (of 127)");
    }
    for (const json& reason : unavailable) text("  unavailable  " + reason.get<std::string>());
    return {};
}

Outcome Command::readControl(const Control& control, json* value) {
    pellor::MixerState state{};
    const bool needsState = control.kind == ControlKind::Rate || control.kind == ControlKind::UsbBuffers ||
                            control.kind == ControlKind::Output || control.kind == ControlKind::Mute;
    if (needsState && !device.readState(&state)) return Failed("the device did not give its settings: " + ErrorText(GetLastError()));
    InputStage stage;
    std::string error;
    const bool needsStage = control.kind == ControlKind::Mode || control.kind == ControlKind::Phantom || control.kind == ControlKind::Loop;
    if (needsStage && !device.readInputStage(&stage, &error)) return Failed(error);
    switch (control.kind) {
    case ControlKind::Rate: *value = state.sampleRate; break;
    case ControlKind::Buffer: *value = device.bufferFrames(); break;
    case ControlKind::UsbBuffers: *value = state.usbBufferCount; break;
    case ControlKind::Output: *value = -static_cast<int64_t>(static_cast<int32_t>(state.outputAttenuation[control.output])); break;
    case ControlKind::Mute: *value = state.outputMute[0] != 0; break;
    case ControlKind::Mode: *value = ModeName(stage.mode); break;
    case ControlKind::Phantom: *value = stage.phantom; break;
    case ControlKind::Loop: *value = LoopName(stage.loop); break;
    }
    return {};
}

Outcome Command::get() {
    std::vector<Control> controls;
    std::string error;
    for (const std::string& word : in.operands) {
        Control control{};
        if (!ParseControl(word, &control, &error)) return Usage(error);
        controls.push_back(control);
    }
    if (controls.empty()) controls = AllControls();
    if (Outcome opened = openDevice(in.operands.size() + 1); opened.status != kSucceeded) return opened;
    json values = json::object();
    for (const Control& control : controls) {
        json value;
        if (Outcome read = readControl(control, &value); read.status != kSucceeded) return read;
        values[control.name()] = value;
    }
    if (in.json) {
        emit({{"device", selected}, {"controls", values}});
        return {};
    }
    for (const Control& control : controls) text(Padded(control.name(), 13) + ValueText(control, values[control.name()]));
    return {};
}

Outcome Command::writeControl(const Control& control, const ControlValue& value) {
    auto& link = device.link();
    std::string error;
    const auto number = static_cast<uint32_t>(value.number);
    switch (control.kind) {
    case ControlKind::Rate: {
        const uint32_t now = device.commands().changeSampleRate(number);
        if (now != number) return Failed("the core kept the device at " + std::to_string(now) + " Hz instead of " + std::to_string(number) + " Hz");
        return {};
    }
    case ControlKind::Buffer: {
        if (device.bufferFrames() == number) return {};
        const bool streaming = pellor::queryStreaming() != 0;
        if (device.commands().requestBufferSizeAndNotify(number))
            return Failed(streaming ? "the core keeps the buffer size while a stream runs (a host or an application plays or records)"
                                    : "the core refused buffer " + std::to_string(number) + " frames");
        return {};
    }
    case ControlKind::UsbBuffers:
        if (!link.setUsbBufferCount(number)) return Failed("the device did not give its settings: " + ErrorText(GetLastError()));
        return {};
    case ControlKind::Output:
        link.setAttenuation(control.output, static_cast<double>(-value.number));
        return {};
    case ControlKind::Mute:
        if (!link.setOutputMute(value.on)) return Failed("the device did not give its settings: " + ErrorText(GetLastError()));
        return {};
    case ControlKind::Mode:
    case ControlKind::Phantom:
    case ControlKind::Loop: {
        InputStage stage, after;
        if (!device.readInputStage(&stage, &error)) return Failed(error);
        int mode = stage.mode, loop = -1;
        bool phantom = stage.phantom;
        if (control.kind == ControlKind::Mode) {
            mode = value.choice;
            phantom = phantom && ModeTakesPhantom(mode);  // line and hiz switch it off, as the panel does
        } else if (control.kind == ControlKind::Phantom) {
            if (value.on && !ModeTakesPhantom(mode))
                return Failed(std::string("phantom power needs input mode mic or mic-hiz; the mode is ") + ModeName(mode));
            phantom = value.on;
        } else {
            loop = value.choice;
            link.setInputLoop(static_cast<uint32_t>(loop));  // the panel keeps the choice in the settings too
        }
        if (!device.writeInputStage(mode, phantom, loop, &after, &error)) return Failed(error);
        return {};
    }
    }
    return {};
}

Outcome Command::set() {
    if (in.operands.empty()) return Usage("set needs a control and a value: set CONTROL VALUE (see 'pellorctl set --help')");
    Control control{};
    ControlValue value;
    std::string error;
    if (!ParseControl(in.operands[0], &control, &error)) return Usage(error);
    if (!ParseValue(control, {in.operands.begin() + 1, in.operands.end()}, &value, &error)) return Usage(error);
    if (Outcome opened = openDevice(in.operands.size()); opened.status != kSucceeded) return opened;
    if (Outcome written = writeControl(control, value); written.status != kSucceeded) return written;
    json now;
    if (Outcome read = readControl(control, &now); read.status != kSucceeded) return read;
    // Every change is read back: what the device did not take is a failure, named.
    json wanted;
    switch (control.kind) {
    case ControlKind::Mute:
    case ControlKind::Phantom: wanted = value.on; break;
    case ControlKind::Mode: wanted = ModeName(value.choice); break;
    case ControlKind::Loop: wanted = LoopName(value.choice); break;
    default: wanted = value.number; break;
    }
    if (now != wanted)
        return Failed(control.name() + " reads " + ValueText(control, now) + " after setting " + ValueText(control, wanted) +
                      ": the device did not take it");
    if (in.json) emit({{"device", selected}, {"controls", {{control.name(), now}}}});
    else text(Padded(control.name(), 13) + ValueText(control, now));
    return {};
}

Outcome Command::routingResult(json extra) {
    pellor::MixerState state{};
    if (!device.readState(&state)) return Failed("the device did not give its routing: " + ErrorText(GetLastError()));
    const Routing routing = RoutingOfState(state);
    json connections = json::array();
    for (const auto& [source, destination] : routing.connections)
        connections.push_back({{"source", PortName(source)}, {"destination", PortName(destination)}});
    const json toggles = {{"muteWDM", routing.muteWdm}, {"muteASIO", routing.muteAsio}, {"mixVirtual12", routing.mixVirtual12},
                          {"mixVirtual34", routing.mixVirtual34}};
    if (in.json) {
        json out = {{"device", selected}, {"connections", connections}, {"toggles", toggles}};
        out.update(extra);
        emit(out);
        return {};
    }
    if (connections.empty()) text("no connections");
    for (const json& c : connections) text(Padded(c["source"].get<std::string>(), 10) + "-> " + c["destination"].get<std::string>());
    for (const char* name : {"muteWDM", "muteASIO", "mixVirtual12", "mixVirtual34"}) text(Padded(name, 13) + (toggles[name].get<bool>() ? "on" : "off"));
    return {};
}

Outcome Command::routing() {
    const std::string action = in.operands.empty() ? "" : in.operands[0];
    const size_t given = in.operands.size();
    const auto fileArgument = [&]() -> std::string { return given == 2 ? in.operands[1] : ""; };
    if (action == "show" || action == "reset") {
        if (given != 1) return Usage("routing " + action + " takes no arguments");
    } else if (action == "load" || action == "save") {
        if (fileArgument().empty()) return Usage("routing " + action + " takes one FILE");
    } else if (action == "set") {
        if (given < 2) return Usage("routing set needs changes: SOURCE=DESTINATION, SOURCE=none or TOGGLE=on|off (" + RoutingNames() + ")");
    } else {
        return Usage("routing takes show, set, reset, load FILE or save FILE");
    }
    // Changes are checked against the names before the device is opened.
    Routing probe;
    std::string error;
    for (size_t i = 1; action == "set" && i < given; ++i)
        if (!ApplyRoutingChange(probe, in.operands[i], &error)) return Usage(error);
    if (Outcome opened = openDevice(given + 1); opened.status != kSucceeded) return opened;

    if (action == "show") return routingResult(json::object());
    if (action == "reset") {
        device.commands().clearRouting();
        return routingResult(json::object());
    }
    const juce::File file = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String(fileArgument()));
    if (action == "set") {
        pellor::MixerState state{};
        if (!device.readState(&state)) return Failed("the device did not give its routing: " + ErrorText(GetLastError()));
        Routing routing = RoutingOfState(state);
        for (size_t i = 1; i < given; ++i) ApplyRoutingChange(routing, in.operands[i], &error);
        device.link().writeRouting(StateOfRouting(routing));
        // The table holds a mute toggle only in its client's connections: one asked for without
        // them is said to stay off.
        const Routing kept = RoutingOfState(StateOfRouting(routing));
        const auto asked = [&](const std::string& toggle) {
            for (size_t i = 1; i < given; ++i) {
                std::string change = in.operands[i];
                std::transform(change.begin(), change.end(), change.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                if (change.rfind(toggle + "=", 0) == 0) return true;
            }
            return false;
        };
        if (asked("mutewdm") && routing.muteWdm && !kept.muteWdm)
            env.err << "pellorctl: muteWDM stays off: it is kept only while a WDMout source is connected\n";
        if (asked("muteasio") && routing.muteAsio && !kept.muteAsio)
            env.err << "pellorctl: muteASIO stays off: it is kept only while an ASIOout source is connected\n";
        return routingResult(json::object());
    }
    if (action == "save") {
        pellor::MixerState state{};
        if (!device.readState(&state)) return Failed("the device did not give its routing: " + ErrorText(GetLastError()));
        const juce::File target = pellor::panel::preset::WithPresetExtension(file);
        if (!pellor::panel::preset::Write(target, pellor::panel::preset::RoutingOnly(state)))
            return Failed("cannot write " + target.getFullPathName().toStdString());
        return routingResult({{"file", target.getFullPathName().toStdString()}});
    }
    // load
    if (!file.existsAsFile()) return Failed(file.getFullPathName().toStdString() + " is no file");
    std::optional<pellor::MixerState> record = pellor::panel::preset::Read(file);
    if (!record) return Failed("cannot read " + file.getFullPathName().toStdString());
    const bool valid = pellor::panel::preset::Validate(*record);
    if (!valid)
        env.err << "pellorctl: " << file.getFullPathName().toStdString()
                << ": some route entries were inconsistent and were set back to default\n";
    device.writeRouting(*record);
    return routingResult({{"file", file.getFullPathName().toStdString()}, {"fixed", !valid}});
}

json Command::meterLine(const pellor::SharedStatus& status) const {
    json inputs = json::array(), outputs = json::array(), inputsDb = json::array(), outputsDb = json::array();
    for (size_t i = 0; i < pellor::kUsbChannels; ++i) {
        inputs.push_back(status.inputMeters[i]);
        outputs.push_back(status.outputMeters[i]);
        inputsDb.push_back(MeterDbfs(status.inputMeters[i]));
        outputsDb.push_back(MeterDbfs(status.outputMeters[i]));
    }
    return {{"inputs", inputs}, {"outputs", outputs}, {"inputsDbfs", inputsDb}, {"outputsDbfs", outputsDb}};
}

Outcome Command::meters() {
    if (Outcome opened = openDevice(1); opened.status != kSucceeded) return opened;
    const uint32_t interval = in.intervalMs.value_or(kDefaultIntervalMs);
    const ULONGLONG started = GetTickCount64();
    for (uint64_t line = 0;; ++line) {
        std::string error;
        const std::optional<pellor::SharedStatus> status = device.readStatus(&error);
        if (!status) return Failed(error);
        json levels = meterLine(*status);
        if (in.json) {
            // The heartbeat says whether an ASIO driver is feeding the outputs meanwhile.
            json out = {{"device", selected}, {"asioHeartbeat", status->asioHeartbeat}};
            if (in.watch) out["elapsedMs"] = GetTickCount64() - started;
            out.update(levels);
            emit(out);
        } else if (in.watch) {
            std::string row = "in";
            for (const json& v : levels["inputs"]) row += " " + Padded(std::to_string(v.get<int>()), 3);
            row += "  out";
            for (const json& v : levels["outputs"]) row += " " + Padded(std::to_string(v.get<int>()), 3);
            text(row);
        } else {
            for (size_t i = 0; i < pellor::kUsbChannels; ++i)
                text("in" + std::to_string(i + 1) + "  " + MeterText(status->inputMeters[i]) + "    out" + std::to_string(i + 1) + "  " +
                     MeterText(status->outputMeters[i]));
        }
        env.out.flush();
        if (!in.watch || (in.count && line + 1 >= *in.count)) return {};
        // Ctrl-C is looked at every few milliseconds, so a long interval still ends at once.
        for (uint32_t waited = 0; waited < interval; waited += std::min<uint32_t>(interval - waited, 20)) {
            if (env.stopRequested && env.stopRequested()) return {};
            Sleep(std::min<uint32_t>(interval - waited, 20));
        }
        if (env.stopRequested && env.stopRequested()) return {};
    }
}

Outcome Command::machineRequest() {
    const std::string& verb = in.command;
    const bool numbered = verb == "plug" || verb == "unplug";
    if (in.device) return Usage(verb + " takes the device as its argument, not --device");
    if (in.operands.size() > (numbered ? 1u : 0u))
        return Usage(numbered ? verb + " takes at most one device number" : verb + " takes no arguments");
    for (const std::string& operand : in.operands)
        if (operand.empty() || operand.find_first_not_of("0123456789") != std::string::npos || operand.size() > 2)
            return Usage(verb + ": \"" + operand + "\" is no device number");
    if (Outcome connected = attach(); connected.status != kSucceeded) return connected;
    if (machine == nullptr) return Failed(verb + " is a request to the machine service, which this program is not attached to");
    std::string reply, error;
    if (!machine->request(verb, in.operands, &reply, &error)) return Failed(error);
    if (in.json) {
        json parsed = json::parse(reply, nullptr, false);
        emit({{"request", verb}, {"arguments", in.operands}, {"reply", parsed.is_discarded() ? json(reply) : parsed}});
    } else if (!reply.empty()) {
        text(reply);
    }
    return {};
}

}  // namespace

int Run(const std::vector<std::string>& arguments, const Environment& environment) {
    Invocation invocation;
    std::string error;
    Outcome outcome;
    if (!ParseCommandLine(arguments, &invocation, &error)) {
        outcome = Usage(error);
    } else if (invocation.help || invocation.command == "help") {
        const std::string topic = invocation.command == "help" ? (invocation.operands.empty() ? "" : invocation.operands[0]) : invocation.command;
        if (!topic.empty() && !IsCommand(topic)) {
            outcome = Usage("no command \"" + topic + "\"");
        } else {
            environment.out << HelpText(topic);
            return kSucceeded;
        }
    } else if (invocation.command.empty()) {
        outcome = Usage("a command is needed: list, info, status, get, set, routing, meters, plug, unplug, sleep, resume");
    } else if (!IsCommand(invocation.command)) {
        outcome = Usage("no command \"" + invocation.command + "\" (list, info, status, get, set, routing, meters, plug, unplug, sleep, resume)");
    } else {
        Command command(invocation, environment);
        outcome = command.run();
    }
    if (outcome.status == kSucceeded) return kSucceeded;
    environment.err << "pellorctl: " << outcome.error << "\n";
    if (outcome.status == kUsageError)
        environment.err << "Try 'pellorctl " << (IsCommand(invocation.command) ? invocation.command + " " : std::string()) << "--help'.\n";
    if (invocation.json) environment.out << nlohmann::json({{"error", outcome.error}, {"status", outcome.status}}).dump(2) << "\n";
    return outcome.status;
}

}  // namespace pellorctl
