// Build step: the settings of the desktop's stand-in for the phone side. content/channel/ holds JSON files;
// each is checked and shipped under "Assets/Game/channel/<name>.json".

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "build_step.h"

namespace content {
namespace {

namespace fs = std::filesystem;

int lineOf(const std::string& text, std::size_t byte) {
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(byte, text.size())), '\n'));
}

void buildChannel(StepContext& step) {
    fs::path folder = step.input / "channel";
    // The folder is optional; without it the step emits nothing.
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting keeps errors and emitted assets in the
    // same order on every machine.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Declared outside the try so the handler can turn the parser's byte offset into a line.
        std::string source = text.str();
        try {
            // The ordered variant keeps keys as the author wrote them, and dump drops the layout,
            // so reindenting a file leaves its bytes unchanged.
            auto json = nlohmann::ordered_json::parse(source);
            if (!json.is_object()) {
                step.report.error(step.shown(path), 1, "the settings must be one JSON object");
                continue;
            }
            Asset asset;
            asset.address = "Assets/Game/channel/" + path.filename().string();
            asset.type = "json";
            asset.bytes = json.dump();
            asset.source = {step.shown(path), 1};
            step.assets.emit(std::move(asset), step.report);
        } catch (const nlohmann::json::parse_error& e) {
            step.report.error(step.shown(path), lineOf(source, e.byte), e.what());
        }
    }
}

CONTENT_BUILD_STEP(channel, kOrderTables, buildChannel)

}  // namespace
}  // namespace content
