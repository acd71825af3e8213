#pragma once
// RegisterPak: which game class the UI toolkit creates for a package item. Each widget class registers
// its address where it is defined; registerClass hands them all to the toolkit once, at start.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/component.h"

class RegisterPak {
public:
    using Factory = std::function<std::unique_ptr<platform::ui::Component>()>;

    static void registerClass();
    /// The addresses registered so far, in order.
    static std::vector<std::string> addresses();

    struct Registration {
        Registration(std::string address, Factory factory);
    };
};

/// In the .cpp of a widget class: REGISTER_WIDGET("ui://base/CustomGoldBarMain", CustomGoldBarMain)
#define REGISTER_WIDGET(address, Type)                      \
    static RegisterPak::Registration registerWidget_##Type{ \
        address, []() -> std::unique_ptr<platform::ui::Component> { return std::make_unique<Type>(); }};
