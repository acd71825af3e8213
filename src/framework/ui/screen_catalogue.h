#pragma once
// ScreenCatalogue: every screen that can be opened on its own, by class name, with a sample context; the
// driver's `open` uses it. A screen registers itself in its own .cpp:
//     static ScreenCatalogue::Registration sample{"PanelAgeTip", [] { Director::openPanel<PanelAgeTip>(); }};

#include <functional>
#include <string>
#include <vector>

class ScreenCatalogue {
public:
    using Opener = std::function<void()>;

    static void add(std::string name, Opener open);
    /// Null for a name that is not registered.
    static const Opener* find(const std::string& name);
    /// Every registered name, sorted.
    static std::vector<std::string> names();

    struct Registration {
        Registration(std::string name, Opener open) { add(std::move(name), std::move(open)); }
    };
};
