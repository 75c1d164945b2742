// A small subset of JSON Schema, enough to pin down the documents pellorctl prints: "type" (a
// name or a list of names: object, array, string, integer, number, boolean, null), "required",
// "properties", "additionalProperties": false, and "items" for arrays.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pellorctl::testing {

// Every place where `document` breaks `schema`, as "/path: what"; empty when it conforms.
std::vector<std::string> SchemaViolations(const nlohmann::json& document, const nlohmann::json& schema);

}  // namespace pellorctl::testing
