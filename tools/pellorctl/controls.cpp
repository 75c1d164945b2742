#include "tools/pellorctl/controls.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "shared/core_codes.h"

namespace pellorctl {

namespace {

constexpr const char* kModes[] = {"line", "mic", "hiz", "mic-hiz"};
constexpr const char* kLoops[] = {"1-2", "3-4"};
constexpr const char* kControlNames = "rate, buffer, usb-buffers, out1..out4, mute, mode, phantom, loop";

std::string Lower(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

// A whole number, optionally followed by `unit` (any case, with or without a space before it).
bool ParseNumber(const std::vector<std::string>& words, const std::string& unit, int64_t* number) {
    std::string text;
    for (const std::string& word : words) text += word;
    text = Lower(text);
    if (!unit.empty() && text.size() > unit.size() && text.compare(text.size() - unit.size(), unit.size(), unit) == 0)
        text.resize(text.size() - unit.size());
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, *number);
    return !text.empty() && failure == std::errc() && stop == end;
}

std::string RateList() {
    std::string list;
    for (uint32_t rate : pellor::kSampleRateTable) list += (list.empty() ? "" : ", ") + std::to_string(rate);
    return list + " Hz";
}

std::string OfferedSizes() {
    std::string list;
    for (uint32_t frames = pellor::kBufferFramesMin; frames <= pellor::kBufferFramesMax; frames *= 2)
        list += (list.empty() ? "" : ", ") + std::to_string(frames);
    return list + " frames";
}

bool ParseChoice(const std::vector<std::string>& words, const char* const* names, int count, int* choice) {
    if (words.size() != 1) return false;
    for (int i = 0; i < count; ++i)
        if (Lower(words[0]) == names[i]) {
            *choice = i;
            return true;
        }
    return false;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

std::string Control::name() const {
    switch (kind) {
    case ControlKind::Rate: return "rate";
    case ControlKind::Buffer: return "buffer";
    case ControlKind::UsbBuffers: return "usb-buffers";
    case ControlKind::Output: return "out" + std::to_string(output + 1);
    case ControlKind::Mute: return "mute";
    case ControlKind::Mode: return "mode";
    case ControlKind::Phantom: return "phantom";
    case ControlKind::Loop: return "loop";
    }
    return "?";
}

std::vector<Control> AllControls() {
    std::vector<Control> controls{{ControlKind::Rate}, {ControlKind::Buffer}, {ControlKind::UsbBuffers}};
    for (int i = 0; i < static_cast<int>(pellor::kUsbChannels); ++i) controls.push_back({ControlKind::Output, i});
    for (ControlKind kind : {ControlKind::Mute, ControlKind::Mode, ControlKind::Phantom, ControlKind::Loop}) controls.push_back({kind});
    return controls;
}

bool ParseControl(const std::string& word, Control* control, std::string* error) {
    for (const Control& known : AllControls())
        if (Lower(word) == known.name()) {
            *control = known;
            return true;
        }
    *error = "\"" + word + "\" is no control: " + kControlNames;
    return false;
}

bool ParseValue(const Control& control, const std::vector<std::string>& words, ControlValue* value, std::string* error) {
    const std::string name = control.name();
    const std::string given = Joined(words);
    if (words.empty()) {
        *error = name + " needs a value";
        return false;
    }
    switch (control.kind) {
    case ControlKind::Rate:
        if (ParseNumber(words, "hz", &value->number) && value->number > 0 &&
            pellor::IsSupportedSampleRate(static_cast<uint32_t>(std::min<int64_t>(value->number, UINT32_MAX))))
            return true;
        *error = "rate: \"" + given + "\" is not a rate of the device: " + RateList();
        return false;
    case ControlKind::Buffer:
        if (ParseNumber(words, "frames", &value->number) && value->number > 0 &&
            pellor::IsOfferedBufferFrames(static_cast<uint32_t>(std::min<int64_t>(value->number, UINT32_MAX))))
            return true;
        *error = "buffer: \"" + given + "\" is not an offered size: " + OfferedSizes();
        return false;
    case ControlKind::UsbBuffers:
        if (ParseNumber(words, "", &value->number) && value->number >= pellor::kUsbBufferCountMin &&
            value->number <= pellor::kUsbBufferCountMax)
            return true;
        *error = "usb-buffers: \"" + given + "\" is out of range: " + std::to_string(pellor::kUsbBufferCountMin) + " to " +
                 std::to_string(pellor::kUsbBufferCountMax);
        return false;
    case ControlKind::Output:
        if (words.size() == 2 && Lower(words[0]) == "mute") {
            *error = "the device has one mute for all its outputs: set mute on|off";
            return false;
        }
        if (ParseNumber(words, "db", &value->number) && value->number >= kOutputLevelMinDb && value->number <= kOutputLevelMaxDb)
            return true;
        *error = name + ": \"" + given + "\" is not a level: whole dB from " + std::to_string(kOutputLevelMinDb) + " to " +
                 std::to_string(kOutputLevelMaxDb) + " (e.g. -6dB)";
        return false;
    case ControlKind::Mute:
    case ControlKind::Phantom:
        if (words.size() == 1 && (Lower(words[0]) == "on" || Lower(words[0]) == "off")) {
            value->on = Lower(words[0]) == "on";
            return true;
        }
        *error = name + " is on or off, not \"" + given + "\"";
        return false;
    case ControlKind::Mode:
        if (ParseChoice(words, kModes, 4, &value->choice)) return true;
        *error = "mode: \"" + given + "\" is no input mode: line, mic, hiz or mic-hiz";
        return false;
    case ControlKind::Loop:
        if (ParseChoice(words, kLoops, 2, &value->choice)) return true;
        *error = "loop: \"" + given + "\" is no loop: 1-2 (recording 3/4 take playback 1/2) or 3-4 (playback 3/4)";
        return false;
    }
    return false;
}

const char* ModeName(int mode) { return mode >= 0 && mode < 4 ? kModes[mode] : "?"; }
const char* LoopName(int loop) { return loop >= 0 && loop < 2 ? kLoops[loop] : "?"; }
bool ModeTakesPhantom(int mode) { return mode == 1 || mode == 3; }

}  // namespace pellorctl
