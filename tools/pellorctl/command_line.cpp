#include "tools/pellorctl/command_line.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "shared/core_codes.h"


namespace pellorctl {

namespace {

struct CommandHelp {
    const char* name;
    const char* text;
};

const CommandHelp kCommands[] = {
    {"list",
     "usage: pellorctl list [--json]\n"
     "Lists the Pellor p3 devices: number (the one its instance ends with, as plug and unplug\n"
     "name it), device instance, state (streaming or idle; started for any but the first listed),\n"
     "rate, period and USB buffers.\n"},
    {"info",
     "usage: pellorctl info [DEV] [--json]\n"
     "Shows what identifies the device: its instance, vendor and product IDs, its manufacturer,\n"
     "product and serial-number strings (read through the HID function: \"none\" when the device\n"
     "has no such string, null in JSON), its interfaces (the core's control interface, the endpoint\n"
     "driver's, the HID function with its version and report sizes) and the rates, periods and USB\n"
     "buffers it takes.\n"},
    {"status",
     "usage: pellorctl status [DEV] [--json]\n"
     "Shows the device's state: rate, period, USB buffers, output levels and mute, the input stage,\n"
     "the routing, whether an ASIO driver runs, and the meters. Parts the system does not give this\n"
     "program now (the status block while another program holds it) are named as unavailable.\n"},
    {"get",
     "usage: pellorctl get [CONTROL...] [--device N] [--json]\n"
     "Prints controls (all without CONTROL):\n"
     "  rate         Hz: {rates}\n"
     "  buffer       period in frames: {periods}\n"
     "  usb-buffers  playback transfers in flight: {usb-buffers}\n"
     "  out1..out4   output level, whole dB from -45 to 0\n"
     "  mute         on|off, one mute for all outputs\n"
     "  mode         input mode: line, mic, hiz, mic-hiz\n"
     "  phantom      on|off, 48 V phantom power (mic and mic-hiz only)\n"
     "  loop         what recording channels 3/4 take: playback 1-2 or 3-4\n"},
    {"set",
     "usage: pellorctl set CONTROL VALUE [--device N] [--json]\n"
     "Sets one control (see 'pellorctl get --help') and prints it as read back, e.g.\n"
     "  pellorctl set out1 -6dB      pellorctl set mute on     pellorctl set rate {rate}\n"
     "  pellorctl set mode mic       pellorctl set phantom on  pellorctl set loop 3-4\n"
     "A running ASIO host is told a new rate or buffer size, as the panel tells it. Line and hiz\n"
     "switch phantom power off, as the panel does.\n"},
    {"routing",
     "usage: pellorctl routing show|reset [--device N] [--json]\n"
     "       pellorctl routing set CHANGE... [--device N] [--json]\n"
     "       pellorctl routing load|save FILE [--device N] [--json]\n"
     "The RouteMESH routing, as the panel's editor shows it. A CHANGE is SOURCE=DESTINATION,\n"
     "SOURCE=none or TOGGLE=on|off; the table is written as the editor writes it, so a mute toggle\n"
     "stays only while its client has a connection. Preset files are the panel's (.Pellorp3RouteMesh,\n"
     "added to a saved name without it); a loaded preset with broken entries is loaded with them\n"
     "set back to default, and said so.\n"},
    {"meters",
     "usage: pellorctl meters [--watch [--interval MS] [--count N]] [--device N] [--json]\n"
     "Prints the peak of the last period on each USB input and output, 0..127 (127 is full scale)\n"
     "with its dBFS. --watch repeats every MS milliseconds (default 200, 10..60000) until Ctrl-C\n"
     "or N lines; with --json one JSON object per line.\n"},
    {"plug", "usage: pellorctl plug [N] [--json]\nPlugs device N (the machine's port N; default the first) into the machine.\n"},
    {"unplug", "usage: pellorctl unplug [N] [--json]\nPulls device N (default the first) out of the machine.\n"},
    {"sleep", "usage: pellorctl sleep [--json]\nPuts the machine to sleep.\n"},
    {"resume", "usage: pellorctl resume [--json]\nWakes the machine.\n"},
};

constexpr const char* kProgramHelp =
    "usage: pellorctl [OPTIONS] COMMAND [ARGUMENTS]\n"
    "Controls the Pellor p3 on a running machine, as the panel does.\n"
    "\n"
    "Commands:\n"
    "  list                          devices with their state, rate, period and USB buffers\n"
    "  info [DEV]                    identity: IDs, interfaces, what the device takes\n"
    "  status [DEV]                  the device's state at a glance\n"
    "  get [CONTROL...]              controls: rate, buffer, usb-buffers, out1..out4, mute, mode,\n"
    "                                phantom, loop\n"
    "  set CONTROL VALUE             changes one control\n"
    "  routing show|set|reset|load|save   the RouteMESH routing and its preset files\n"
    "  meters [--watch]              input and output peaks\n"
    "  plug|unplug [N], sleep, resume   requests to the machine\n"
    "\n"
    "Options:\n"
    "  --json              one JSON document on standard output (JSON lines with --watch)\n"
    "  --device N          the device numbered N in the list (default: the first listed)\n"
    "  --attach[=SOCKET]   the machine service's socket (default $PELLOR_MACHINE_SOCKET, else\n"
    "                      $XDG_RUNTIME_DIR/pellor-p3/machine.sock)\n"
    "  --help              this text, or a command's with a command\n"
    "\n"
    "Exit status: 0 done, 1 refused or failed, 2 bad command line.\n";

bool ParseUnsigned(const std::string& text, uint64_t* value) {
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, *value);
    return !text.empty() && failure == std::errc() && stop == end;
}

// "--name=value" or "--name value"; false when the option has no value.
bool OptionValue(const std::vector<std::string>& arguments, size_t* i, const std::string& name, std::string* value) {
    const std::string& word = arguments[*i];
    if (word.size() > name.size() && word[name.size()] == '=') {
        *value = word.substr(name.size() + 1);
        return true;
    }
    if (*i + 1 >= arguments.size()) return false;
    *value = arguments[++*i];
    return true;
}

bool IsOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

bool Named(const std::string& word, const std::string& name) {
    return word == name || (word.size() > name.size() && word.compare(0, name.size(), name) == 0 && word[name.size()] == '=');
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& arguments, Invocation* invocation, std::string* error) {
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (optionsEnded || !IsOption(word)) {
            if (invocation->command.empty()) invocation->command = word;
            else invocation->operands.push_back(word);
            continue;
        }
        std::string value;
        uint64_t number = 0;
        if (word == "--") {
            optionsEnded = true;
        } else if (word == "--json") {
            invocation->json = true;
        } else if (word == "--help" || word == "-h") {
            invocation->help = true;
        } else if (word == "--watch") {
            invocation->watch = true;
        } else if (Named(word, "--attach")) {
            invocation->attach = word == "--attach" ? "" : word.substr(sizeof "--attach");
        } else if (Named(word, "--device")) {
            if (!OptionValue(arguments, &i, "--device", &value) || !ParseUnsigned(value, &number) || number == 0 || number > 999) {
                *error = "--device takes a device number (see pellorctl list)";
                return false;
            }
            invocation->device = static_cast<int>(number);
        } else if (Named(word, "--interval")) {
            if (!OptionValue(arguments, &i, "--interval", &value) || !ParseUnsigned(value, &number) || number < kIntervalMinMs ||
                number > kIntervalMaxMs) {
                *error = "--interval takes milliseconds from " + std::to_string(kIntervalMinMs) + " to " + std::to_string(kIntervalMaxMs);
                return false;
            }
            invocation->intervalMs = static_cast<uint32_t>(number);
        } else if (Named(word, "--count")) {
            if (!OptionValue(arguments, &i, "--count", &value) || !ParseUnsigned(value, &number) || number == 0) {
                *error = "--count takes a number of lines, 1 or more";
                return false;
            }
            invocation->count = number;
        } else {
            *error = "unknown option " + word + " (options: --json, --device N, --attach[=SOCKET], --help; meters: --watch, "
                     "--interval MS, --count N)";
            return false;
        }
    }
    return true;
}

bool IsCommand(const std::string& word) {
    for (const CommandHelp& command : kCommands)
        if (word == command.name) return true;
    return false;
}

std::string HelpText(const std::string& command) {
    std::string text = kProgramHelp;
    for (const CommandHelp& known : kCommands)
        if (command == known.name) text = known.text;
    // The device's own values, named once in the shared codes.
    std::string rates, periods;
    for (uint32_t rate : pellor::kSampleRateTable) rates += (rates.empty() ? "" : ", ") + std::to_string(rate);
    for (uint32_t frames = pellor::kBufferFramesMin; frames <= pellor::kBufferFramesMax; frames *= 2)
        periods += (periods.empty() ? "" : ", ") + std::to_string(frames);
    const std::pair<std::string, std::string> values[] = {
        {"{rates}", rates}, {"{periods}", periods}, {"{rate}", std::to_string(pellor::kSampleRateTable[3])},
        {"{usb-buffers}", std::to_string(pellor::kUsbBufferCountMin) + " to " + std::to_string(pellor::kUsbBufferCountMax)}};
    for (const auto& [name, value] : values)
        if (const size_t at = text.find(name); at != std::string::npos) text.replace(at, name.size(), value);
    return text;
}

}  // namespace pellorctl
