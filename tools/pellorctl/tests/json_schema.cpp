#include "tools/pellorctl/tests/json_schema.h"

namespace pellorctl::testing {

namespace {

using nlohmann::json;

bool HasType(const json& value, const std::string& type) {
    if (type == "object") return value.is_object();
    if (type == "array") return value.is_array();
    if (type == "string") return value.is_string();
    if (type == "integer") return value.is_number_integer();
    if (type == "number") return value.is_number();
    if (type == "boolean") return value.is_boolean();
    if (type == "null") return value.is_null();
    return false;
}

void Check(const json& value, const json& schema, const std::string& path, std::vector<std::string>& violations) {
    if (schema.contains("type")) {
        const json types = schema["type"].is_array() ? schema["type"] : json::array({schema["type"]});
        bool matched = false;
        for (const json& type : types) matched = matched || HasType(value, type.get<std::string>());
        if (!matched) {
            violations.push_back(path + ": " + value.dump() + " is not of type " + schema["type"].dump());
            return;
        }
    }
    if (value.is_object()) {
        for (const json& key : schema.value("required", json::array()))
            if (!value.contains(key.get<std::string>())) violations.push_back(path + ": no key \"" + key.get<std::string>() + "\"");
        const json properties = schema.value("properties", json::object());
        for (const auto& [key, member] : value.items()) {
            if (properties.contains(key)) Check(member, properties[key], path + "/" + key, violations);
            else if (schema.value("additionalProperties", true) == false) violations.push_back(path + ": unexpected key \"" + key + "\"");
        }
    }
    if (value.is_array() && schema.contains("items"))
        for (size_t i = 0; i < value.size(); ++i) Check(value[i], schema["items"], path + "/" + std::to_string(i), violations);
}

}  // namespace

std::vector<std::string> SchemaViolations(const json& document, const json& schema) {
    std::vector<std::string> violations;
    Check(document, schema, "", violations);
    return violations;
}

}  // namespace pellorctl::testing
