// An installation file (INF) as Windows' setup reads it, and the drivers it installs. The
// machine's installation step (installation.h) installs from the same file a Windows machine
// would, so the file and the machine's driver table cannot disagree.
//
// Syntax: [section] headers, `key=value` or bare lines, comma-separated fields, ';' comments
// outside quotes, "quoted" fields ("" inside quotes is one quote), %token% replaced from
// [Strings] (%% is one percent sign; %13% and the other directory numbers stay as they are).
// Section names and keys compare case-insensitively.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pc {

struct InfLine {
    std::string key;                  // empty for a line without '='
    std::vector<std::string> fields;  // the value's fields (the whole line's without a key)
};

class InfFile {
public:
    // nullopt and `error` (with the line number) on a malformed line or an unknown %token%.
    static std::optional<InfFile> Parse(const std::string& text, std::string* error);
    static std::optional<InfFile> Load(const std::filesystem::path& path, std::string* error);

    // The section's lines in order, or null when there is no such section.
    const std::vector<InfLine>* section(const std::string& name) const;
    // The fields of every line of `section` whose key is `key`, in order.
    std::vector<std::vector<std::string>> values(const std::string& section, const std::string& key) const;
    // The first field of the first such line, or empty.
    std::string value(const std::string& section, const std::string& key) const;

private:
    std::map<std::string, std::vector<InfLine>> sections_;  // by lower-case name
};

// One AddReg line: root (HKR, HKLM), subkey, value name, flags (0 a string), data.
struct InfRegistryValue {
    std::string root;
    std::string subkey;
    std::string name;
    uint32_t flags = 0;
    std::string data;
};
// One AddInterface line of the install section's .Interfaces section.
struct InfInterface {
    std::string category;   // "{…}"
    std::string reference;  // the reference string the driver registers the interface with
    std::string friendlyName;  // HKR FriendlyName of the interface's AddReg, if any
};
// One hardware ID of the [Manufacturer]'s NTamd64 model list with what its install section does.
struct InfDriver {
    std::string hardwareId;
    std::string installSection;      // as decorated: "Pellorp3Core.NT"
    std::string service;             // the AddService marked as the device's function driver
    std::string serviceBinary;       // the file name of the service's ServiceBinary
    std::vector<InfRegistryValue> softwareValues;  // AddReg of the install section
    std::vector<InfRegistryValue> hardwareValues;  // AddReg of its .HW section
    std::vector<InfInterface> interfaces;

    // The HKR value `name` of the .HW section (the device's Security, for one), or empty.
    std::string hardwareValue(const std::string& name) const;
};

// The drivers of a 64-bit x86 installation, checked as setup checks them: a "$Windows NT$"
// signature, a class, an NTamd64 model list, an install section for each model, exactly one
// function-driver service of type kernel driver with a binary the file copies and lists as a
// source file, and every named AddReg and interface section present. nullopt and `error`
// naming the first fault otherwise.
std::optional<std::vector<InfDriver>> InfDrivers(const InfFile& inf, std::string* error);

}  // namespace pc
