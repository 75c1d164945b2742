// A new folder for a file-reading target's files, in memory where the system has a memory file
// system: the framework's file writes end with fsync, which on a disk limits a target to a few
// hundred inputs a second.
#pragma once

#include <juce_core/juce_core.h>

inline juce::File FuzzFolder() {
    const juce::File memory("/dev/shm");
    const auto parent = memory.isDirectory() ? memory : juce::File::getSpecialLocation(juce::File::tempDirectory);
    const auto folder = parent.getNonexistentChildFile("pellor-fuzz", "", false);
    folder.createDirectory();
    return folder;
}
