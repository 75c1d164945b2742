#include "platform/pc/inf_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pc {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// One raw line split into fields: quotes kept apart from ',', '=' and ';'. `key` is set when
// the line has an unquoted '=' (before any field).
struct RawField {
    std::string text;
    bool quoted = false;
};
bool SplitLine(const std::string& line, std::string* key, std::vector<RawField>* fields, std::string* error) {
    fields->clear();
    key->clear();
    RawField current;
    bool in_quotes = false;
    bool have_key = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (in_quotes) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                current.text.push_back('"');
                ++i;
            } else if (c == '"') {
                in_quotes = false;
            } else {
                current.text.push_back(c);
            }
            continue;
        }
        if (c == '"') {
            in_quotes = true;
            current.quoted = true;
        } else if (current.quoted && (c == ' ' || c == '\t')) {
            // blanks around a quoted field are not part of it
        } else if (c == ';') {
            break;
        } else if (c == '=' && !have_key && fields->empty()) {
            *key = Trim(current.text);
            have_key = true;
            current = RawField{};
        } else if (c == ',') {
            if (!current.quoted) current.text = Trim(current.text);
            fields->push_back(current);
            current = RawField{};
        } else {
            current.text.push_back(c);
        }
    }
    if (in_quotes) {
        *error = "unterminated quote";
        return false;
    }
    if (!current.quoted) current.text = Trim(current.text);
    if (!current.text.empty() || current.quoted || !fields->empty()) fields->push_back(current);
    return true;
}

// %token% from [Strings]; %% is a percent sign; a number (a directory id) stays as it is.
bool Substitute(const std::string& text, const std::map<std::string, std::string>& strings, std::string* out,
                std::string* error) {
    out->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out->push_back(text[i]);
            continue;
        }
        size_t end = text.find('%', i + 1);
        if (end == std::string::npos) {
            *error = "unmatched % in \"" + text + "\"";
            return false;
        }
        std::string token = text.substr(i + 1, end - i - 1);
        if (token.empty()) {
            out->push_back('%');
        } else if (std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isdigit(c); })) {
            *out += "%" + token + "%";
        } else {
            auto it = strings.find(Lower(token));
            if (it == strings.end()) {
                *error = "unknown string %" + token + "%";
                return false;
            }
            *out += it->second;
        }
        i = end;
    }
    return true;
}

}  // namespace

std::optional<InfFile> InfFile::Parse(const std::string& text, std::string* error) {
    // First pass: sections of raw lines, with their line numbers.
    struct Raw {
        size_t number;
        std::string key;
        std::vector<RawField> fields;
    };
    std::map<std::string, std::vector<Raw>> raw;
    std::istringstream in(text);
    std::string line, current;
    bool in_section = false;
    for (size_t number = 1; std::getline(in, line); ++number) {
        std::string trimmed = Trim(line);
        if (number == 1 && trimmed.rfind("\xEF\xBB\xBF", 0) == 0) trimmed = trimmed.substr(3);
        if (trimmed.empty() || trimmed[0] == ';') continue;
        if (trimmed[0] == '[') {
            size_t close = trimmed.find(']');
            if (close == std::string::npos) {
                *error = "line " + std::to_string(number) + ": section header without ']'";
                return std::nullopt;
            }
            current = Lower(Trim(trimmed.substr(1, close - 1)));
            raw[current];
            in_section = true;
            continue;
        }
        if (!in_section) {
            *error = "line " + std::to_string(number) + ": a line before any section";
            return std::nullopt;
        }
        Raw entry{number, {}, {}};
        std::string split_error;
        if (!SplitLine(trimmed, &entry.key, &entry.fields, &split_error)) {
            *error = "line " + std::to_string(number) + ": " + split_error;
            return std::nullopt;
        }
        raw[current].push_back(std::move(entry));
    }
    // [Strings] itself is taken literally.
    std::map<std::string, std::string> strings;
    for (const Raw& entry : raw["strings"])
        if (!entry.key.empty() && !entry.fields.empty()) strings[Lower(entry.key)] = entry.fields[0].text;
    InfFile inf;
    for (auto& [name, lines] : raw) {
        auto& out = inf.sections_[name];
        for (const Raw& entry : lines) {
            InfLine parsed;
            std::string substitution_error;
            if (!Substitute(entry.key, strings, &parsed.key, &substitution_error)) {
                *error = "line " + std::to_string(entry.number) + ": " + substitution_error;
                return std::nullopt;
            }
            for (const RawField& field : entry.fields) {
                std::string value = field.text;
                if (name != "strings" && !Substitute(field.text, strings, &value, &substitution_error)) {
                    *error = "line " + std::to_string(entry.number) + ": " + substitution_error;
                    return std::nullopt;
                }
                parsed.fields.push_back(std::move(value));
            }
            out.push_back(std::move(parsed));
        }
    }
    return inf;
}

std::optional<InfFile> InfFile::Load(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto inf = Parse(text.str(), error);
    if (!inf) *error = path.string() + ": " + *error;
    return inf;
}

const std::vector<InfLine>* InfFile::section(const std::string& name) const {
    auto it = sections_.find(Lower(name));
    return it == sections_.end() ? nullptr : &it->second;
}

std::vector<std::vector<std::string>> InfFile::values(const std::string& section_name, const std::string& key) const {
    std::vector<std::vector<std::string>> found;
    if (const auto* lines = section(section_name))
        for (const InfLine& line : *lines)
            if (Lower(line.key) == Lower(key)) found.push_back(line.fields);
    return found;
}

std::string InfFile::value(const std::string& section_name, const std::string& key) const {
    auto found = values(section_name, key);
    return found.empty() || found[0].empty() ? std::string{} : found[0][0];
}

std::string InfDriver::hardwareValue(const std::string& name) const {
    for (const auto& v : hardwareValues)
        if (v.root == "HKR" && v.subkey.empty() && Lower(v.name) == Lower(name)) return v.data;
    return {};
}

namespace {

// Every section a comma-separated directive (AddReg=a,b) names, each of which must exist.
bool NamedSections(const InfFile& inf, const std::string& section, const std::string& directive,
                   std::vector<std::string>* names, std::string* error) {
    for (const auto& fields : inf.values(section, directive))
        for (const auto& name : fields) {
            if (inf.section(name) == nullptr) {
                *error = "[" + section + "] " + directive + " names a missing section [" + name + "]";
                return false;
            }
            names->push_back(name);
        }
    return true;
}

bool RegistryValues(const InfFile& inf, const std::string& section, std::vector<InfRegistryValue>* out,
                    std::string* error) {
    std::vector<std::string> names;
    if (!NamedSections(inf, section, "AddReg", &names, error)) return false;
    for (const auto& name : names)
        for (const InfLine& line : *inf.section(name)) {
            const auto& f = line.fields;
            if (!line.key.empty() || f.size() < 3 || (f[0] != "HKR" && f[0] != "HKLM")) {
                *error = "[" + name + "]: an AddReg line needs HKR or HKLM, a subkey and a value name";
                return false;
            }
            InfRegistryValue value{f[0], f[1], f[2], 0, f.size() > 4 ? f[4] : std::string{}};
            if (f.size() > 3 && !f[3].empty()) value.flags = static_cast<uint32_t>(std::stoul(f[3], nullptr, 0));
            out->push_back(std::move(value));
        }
    return true;
}

// The install section as setup picks it: the .NTamd64 decoration, then .NT, then none.
std::string DecoratedSection(const InfFile& inf, const std::string& base) {
    for (const char* decoration : {".NTamd64", ".NT", ""})
        if (inf.section(base + decoration) != nullptr) return base + decoration;
    return {};
}

std::string FileName(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ServiceOf(const InfFile& inf, InfDriver* driver, std::string* error) {
    const std::string services = driver->installSection + ".Services";
    auto added = inf.values(services, "AddService");
    for (const auto& fields : added) {
        if (fields.size() < 3) {
            *error = "[" + services + "]: AddService needs a name, flags and a service section";
            return false;
        }
        uint32_t flags = static_cast<uint32_t>(std::stoul(fields[1], nullptr, 0));
        if ((flags & 0x2) == 0) continue;  // SPSVCINST_ASSOCSERVICE: the device's function driver
        if (!driver->service.empty()) {
            *error = "[" + services + "]: more than one function-driver service";
            return false;
        }
        const std::string& section = fields[2];
        if (inf.section(section) == nullptr) {
            *error = "[" + services + "] names a missing section [" + section + "]";
            return false;
        }
        if (inf.value(section, "ServiceType") != "1") {
            *error = "[" + section + "]: ServiceType is not 1 (a kernel driver)";
            return false;
        }
        for (const char* key : {"StartType", "ErrorControl", "ServiceBinary"})
            if (inf.value(section, key).empty()) {
                *error = "[" + section + "]: no " + std::string(key);
                return false;
            }
        driver->service = fields[0];
        driver->serviceBinary = FileName(inf.value(section, "ServiceBinary"));
    }
    if (driver->service.empty()) {
        *error = "[" + services + "]: no function-driver service (AddService with flag 0x2)";
        return false;
    }
    // The binary is copied by the install section and is one of the source files.
    std::vector<std::string> copies;
    if (!NamedSections(inf, driver->installSection, "CopyFiles", &copies, error)) return false;
    bool copied = false;
    for (const auto& copy : copies)
        for (const InfLine& line : *inf.section(copy))
            if (!line.fields.empty() && Lower(line.fields[0]) == Lower(driver->serviceBinary)) copied = true;
    if (!copied) {
        *error = "[" + driver->installSection + "] does not copy " + driver->serviceBinary;
        return false;
    }
    bool listed = false;
    if (const auto* files = inf.section("SourceDisksFiles"))
        for (const InfLine& line : *files)
            if (Lower(line.key) == Lower(driver->serviceBinary)) listed = true;
    if (!listed) {
        *error = "[SourceDisksFiles] does not list " + driver->serviceBinary;
        return false;
    }
    return true;
}

bool InterfacesOf(const InfFile& inf, InfDriver* driver, std::string* error) {
    const std::string section = driver->installSection + ".Interfaces";
    for (const auto& fields : inf.values(section, "AddInterface")) {
        if (fields.size() < 2 || fields[0].size() != 38 || fields[0].front() != '{') {
            *error = "[" + section + "]: AddInterface needs a {GUID} and a reference string";
            return false;
        }
        InfInterface entry{fields[0], fields[1], {}};
        if (fields.size() > 2 && !fields[2].empty()) {
            if (inf.section(fields[2]) == nullptr) {
                *error = "[" + section + "] names a missing section [" + fields[2] + "]";
                return false;
            }
            std::vector<InfRegistryValue> values;
            if (!RegistryValues(inf, fields[2], &values, error)) return false;
            for (const auto& v : values)
                if (v.root == "HKR" && v.subkey.empty() && Lower(v.name) == "friendlyname") entry.friendlyName = v.data;
        }
        driver->interfaces.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

std::optional<std::vector<InfDriver>> InfDrivers(const InfFile& inf, std::string* error) {
    if (Lower(inf.value("Version", "Signature")) != "$windows nt$") {
        *error = "[Version]: Signature is not \"$Windows NT$\"";
        return std::nullopt;
    }
    if (inf.value("Version", "Class").empty() || inf.value("Version", "ClassGuid").empty()) {
        *error = "[Version]: no Class or ClassGuid";
        return std::nullopt;
    }
    std::vector<InfDriver> drivers;
    const auto* manufacturers = inf.section("Manufacturer");
    if (manufacturers == nullptr || manufacturers->empty()) {
        *error = "no [Manufacturer] section";
        return std::nullopt;
    }
    for (const InfLine& manufacturer : *manufacturers) {
        const auto& f = manufacturer.fields;
        if (f.empty() || std::find_if(f.begin() + 1, f.end(), [](const std::string& d) { return Lower(d) == "ntamd64"; }) == f.end()) {
            *error = "[Manufacturer]: " + (f.empty() ? std::string("an empty line") : f[0]) + " has no NTamd64 model list";
            return std::nullopt;
        }
        const std::string models = f[0] + ".NTamd64";
        const auto* lines = inf.section(models);
        if (lines == nullptr) {
            *error = "no model section [" + models + "]";
            return std::nullopt;
        }
        for (const InfLine& model : *lines) {
            if (model.fields.size() < 2) {
                *error = "[" + models + "]: a model needs an install section and a hardware ID";
                return std::nullopt;
            }
            InfDriver driver;
            driver.hardwareId = model.fields[1];
            driver.installSection = DecoratedSection(inf, model.fields[0]);
            if (driver.installSection.empty()) {
                *error = "[" + models + "]: no install section [" + model.fields[0] + "]";
                return std::nullopt;
            }
            if (!ServiceOf(inf, &driver, error) || !RegistryValues(inf, driver.installSection, &driver.softwareValues, error) ||
                !InterfacesOf(inf, &driver, error))
                return std::nullopt;
            if (inf.section(driver.installSection + ".HW") != nullptr &&
                !RegistryValues(inf, driver.installSection + ".HW", &driver.hardwareValues, error))
                return std::nullopt;
            drivers.push_back(std::move(driver));
        }
    }
    return drivers;
}

}  // namespace pc
