/*
 * Loads a YAML file as a node tree and converts nodes to JSON. loadYaml parses the text and then
 * refuses it if a map gives a scalar key twice, so later steps need not ask which value was meant.
 * Problems go to the step's reporter with a 1-based line, or 0 where none is known. yamlToJson
 * walks a tree recursively and hands unquoted scalars to plainScalar, which decides their type.
 */
#include "yaml_source.h"

#include <charconv>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace content {

namespace {

/// YAML lets a later key silently replace an earlier one; in content that is always a mistake.
bool noDuplicateKeys(const YAML::Node& node, const std::string& file, Reporter& report) {
    bool ok = true;
    if (node.IsMap()) {
        std::set<std::string> keys;
        for (auto item : node) {
            if (item.first.IsScalar() && !keys.insert(item.first.Scalar()).second) {
                report.error(file, lineOf(item.first), "\"" + item.first.Scalar() + "\" is given twice");
                ok = false;
            }
            // The recursive call stands before "&& ok" so that it runs even after a failure, and
            // one pass reports the duplicates at every depth.
            ok = noDuplicateKeys(item.second, file, report) && ok;
        }
    } else if (node.IsSequence()) {
        for (auto item : node) ok = noDuplicateKeys(item, file, report) && ok;
    }
    return ok;
}

}  // namespace

bool loadYaml(const std::filesystem::path& file, StepContext& step, YAML::Node& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        step.report.error(step.shown(file), 0, "cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = YAML::Load(text.str());
        return noDuplicateKeys(out, step.shown(file), step.report);
    } catch (const YAML::Exception& e) {
        // yaml-cpp counts lines from 0, hence the + 1.
        step.report.error(step.shown(file), e.mark.is_null() ? 0 : e.mark.line + 1, "YAML: " + e.msg);
        return false;
    }
}

int lineOf(const YAML::Node& node) {
    auto mark = node.Mark();
    return mark.is_null() ? 0 : mark.line + 1;
}

// yaml-cpp tags an unquoted scalar "?". One with an explicit tag, such as !!int 5, is therefore
// not plain and becomes the text "5".
bool isPlain(const YAML::Node& node) { return node.IsScalar() && node.Tag() == "?"; }

Json yamlScalarAsText(const YAML::Node& node) { return node.Scalar(); }

namespace {

Json plainScalar(const std::string& text) {
    static const std::regex kInteger("[-+]?[0-9]+");
    static const std::regex kDecimal("[-+]?(\\.[0-9]+|[0-9]+(\\.[0-9]*)?)([eE][-+]?[0-9]+)?");
    if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL") return nullptr;
    if (text == "true" || text == "True" || text == "TRUE") return true;
    if (text == "false" || text == "False" || text == "FALSE") return false;
    // from_chars takes a minus sign but no plus, so "+5" is read from the 5.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    // Integers are tried first because kDecimal matches them too. One too large for int64_t falls
    // through and becomes a double.
    if (std::regex_match(text, kInteger)) {
        int64_t value = 0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec == std::errc() && ptr == end) return value;
    }
    // The pattern keeps out words such as "inf" and "nan", which from_chars would accept. A value
    // out of range, such as 1e999, stays text.
    if (std::regex_match(text, kDecimal)) {
        double value = 0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec == std::errc() && ptr == end) return value;
    }
    return text;
}

}  // namespace

Json yamlToJson(const YAML::Node& node) {
    switch (node.Type()) {
        case YAML::NodeType::Null:
            return nullptr;
        case YAML::NodeType::Scalar:
            return isPlain(node) ? plainScalar(node.Scalar()) : Json(node.Scalar());
        case YAML::NodeType::Sequence: {
            Json out = Json::array();
            for (auto item : node) out.push_back(yamlToJson(item));
            return out;
        }
        case YAML::NodeType::Map: {
            Json out = Json::object();
            for (auto item : node) out[item.first.Scalar()] = yamlToJson(item.second);
            return out;
        }
        case YAML::NodeType::Undefined:
            break;
    }
    return nullptr;
}

}  // namespace content
