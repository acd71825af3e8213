#pragma once
// ScreenCatalogue: every screen that can be opened on its own, by class name, with a sample context; the
// driver's `open` uses it. A screen registers itself in its own .cpp:
//     static ScreenCatalogue::Registration sample{"PanelAgeTip", [] { Director::openPanel<PanelAgeTip>(); }};

#include <functional>
#include <string>
#include <vector>

class ScreenCatalogue {
public:
    /// Opens the screen with its sample context number `sample`, from 1 to `samples`.
    using Opener = std::function<void(int sample)>;
    struct Entry {
        int samples = 1;
        Opener open;
    };

    static void add(std::string name, Entry entry);
    /// Null for a name that is not registered.
    static const Entry* find(const std::string& name);
    /// Every registered name, sorted.
    static std::vector<std::string> names();

    struct Registration {
        /// A screen with one sample context.
        Registration(std::string name, std::function<void()> open) {
            add(std::move(name), {1, [open = std::move(open)](int) { open(); }});
        }
        /// A screen whose samples show its different forms (the pages of a dialog, say).
        Registration(std::string name, int samples, Opener open) { add(std::move(name), {samples, std::move(open)}); }
    };
};
