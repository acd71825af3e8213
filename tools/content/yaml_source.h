#pragma once
// Reading YAML sources with their line numbers, and turning YAML values into JSON.
//
// Plain scalars follow YAML's core schema: integers and decimals become numbers, true/false booleans,
// null and ~ null, anything else text. A quoted scalar is always text.

#include <yaml-cpp/yaml.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "build_step.h"

namespace content {

using Json = nlohmann::ordered_json;

/// Parses a YAML file; on a syntax error reports it with its line and answers false.
bool loadYaml(const std::filesystem::path& file, StepContext& step, YAML::Node& out);

/// The 1-based line of a node (0 when yaml-cpp has no mark for it).
int lineOf(const YAML::Node& node);
inline SourceMark markOf(const std::string& file, const YAML::Node& node) { return {file, lineOf(node)}; }

/// Whether a scalar was written without quotes.
bool isPlain(const YAML::Node& node);
/// A YAML value as JSON (core schema); maps keep their order. Aliases and tags beyond quoting are taken as
/// they resolve.
Json yamlToJson(const YAML::Node& node);
/// A scalar as text, whatever it looks like (for fields that hold text).
Json yamlScalarAsText(const YAML::Node& node);

}  // namespace content
