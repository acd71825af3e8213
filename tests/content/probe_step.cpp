// A build step that exists only in the content tests, registered from its own file as any later step is.
// For each line of probe_assets/*.txt it emits a text asset:
//     <address> [own] [needs <address>...]

#include <fstream>
#include <sstream>

#include "build_step.h"

namespace {

void buildProbeAssets(content::StepContext& step) {
    auto folder = step.input / "probe_assets";
    if (!std::filesystem::is_directory(folder)) return;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::istringstream words(line);
            content::Asset asset;
            asset.type = "text";
            asset.source = {step.shown(entry.path()), number};
            words >> asset.address;
            asset.bytes = "probe " + asset.address;
            for (std::string word; words >> word;) {
                if (word == "own")
                    asset.ownBundle = true;
                else if (word != "needs")
                    asset.needs.push_back(word);
            }
            if (!asset.address.empty()) step.assets.emit(std::move(asset), step.report);
        }
    }
}

CONTENT_BUILD_STEP(probe_assets, content::kOrderMedia, buildProbeAssets)

}  // namespace
