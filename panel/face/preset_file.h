// RouteMESH preset files: a 792-byte settings record, no header, in which only the routing
// fields (the two mirror flags and the route table) are filled.
#pragma once

#include <optional>

#include <juce_core/juce_core.h>

#include "shared/mixer_state.h"

namespace pellor::panel::preset {

inline constexpr const char* kFileExtension = ".Pellorp3RouteMesh";
inline constexpr const char* kFilePattern = "*.Pellorp3RouteMesh";

// The file a save goes to: the chosen one when its name ends in the preset extension, else the
// chosen name with the extension added ("live1" -> "live1.Pellorp3RouteMesh"), so that the load
// chooser, which lists only preset files, finds it again.
juce::File WithPresetExtension(const juce::File& chosen);

// The record with everything but the routing fields zeroed.
MixerState RoutingOnly(const MixerState& record);

// Fixes every broken field of the route table in place; returns whether the record was valid
// (needed no fix). Broken: a negative captureRouted, reserved +0x0C or exclusive (set to 0); a
// target client above 3 or target channel above 5 (set to 0, with playbackRouted).
bool Validate(MixerState& record);

// Replaces the file with the record (792 bytes), or leaves it untouched and returns false when
// the record could not be written in full.
bool Write(const juce::File& file, const MixerState& record);

// Reads up to 792 bytes from the start of the file into a zeroed record; nothing when no byte
// could be read.
std::optional<MixerState> Read(const juce::File& file);

}  // namespace pellor::panel::preset
