// eatery-content: checks the content sources and builds them into bundles and their manifest.

#include <CLI/CLI.hpp>

#include <iostream>

#include "builder.h"

// Returns 0 on success, 1 when the build fails and 2 when --out is missing; command-line errors
// return CLI11's own codes.
int main(int argc, char** argv) {
    CLI::App app{"Checks the content sources and builds the content bundles and their manifest."};
    content::BuildOptions options;
    bool checkOnly = false;
    bool quiet = false;
    app.add_option("--in", options.input, "the content source folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.output, "where the bundles and the manifest are written");
    app.add_flag("--check", checkOnly, "check the sources without writing anything");
    app.add_flag("--quiet", quiet, "print only errors");
    // This macro returns from main itself on a bad command line and also for --help.
    CLI11_PARSE(app, argc, argv);
    // Checked by hand because --out is optional with --check, so it cannot be marked required
    // above.
    if (!checkOnly && options.output.empty()) {
        std::cerr << "eatery-content: --out is required unless --check is given\n";
        return 2;
    }
    options.write = !checkOnly;

    auto result = content::build(options);
    // Errors go to stderr whatever --quiet says; the flag silences only the closing summary.
    for (auto& error : result.errors) std::cerr << error << "\n";
    if (!result.ok) {
        std::cerr << "eatery-content: " << result.errors.size() << " error(s); nothing was written\n";
        return 1;
    }
    if (!quiet)
        std::cout << "eatery-content: " << result.bundles.size() << " bundle(s)"
                  << (checkOnly ? " checked" : " written") << "\n";
    return 0;
}
