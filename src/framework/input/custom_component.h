#pragma once
// The bases of the game's widgets. The UI toolkit creates a registered widget class itself wherever a
// built package holds its item; once the toolkit has built its children, the widget binds its named nodes
// (getExportNodeNames) and then sets itself up (onCreate). There is no asynchronous step and no context:
// a widget is usable as soon as the package that holds it is built.
//
// CustomComponent, CustomButton, CustomProgressBar and CustomSlider are one implementation on four
// toolkit bases.

#include <stdexcept>
#include <string>

#include "framework/core/event_listener.h"
#include "framework/ui/view.h"
#include "platform/core/missing.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/slider.h"

template <class ToolkitBase>
class CustomWidget : public ToolkitBase, public IView, public IEventListener {
public:
    /// The widget's item address; each concrete widget names its own.
    std::string getSourceName() override { throw std::logic_error("a widget names its own item"); }
    /// Binds the widget's nodes; each concrete widget binds its own.
    void getExportNodeNames() override { throw std::logic_error("a widget binds its own nodes"); }
    /// The nodes are bound: listeners and the first state go here.
    void onCreate() override {}
    IView& bindObject() override {
        getExportNodeNames();
        return *this;
    }
    bool isListenerValid() override { return !this->isDisposed(); }

    void onConstructed() override {
        getExportNodeNames();
        onCreate();
    }

protected:
    /// The named node below the widget as a T; empty, and reported missing, when absent or of another kind.
    template <class T>
    platform::Ref<T> bindNode(const std::string& nodeName) {
        auto node = this->findChild(nodeName);
        auto typed = platform::refCast<T>(node);
        if (!typed)
            platform::reportMissing((node ? "node of another kind " : "node ") + getSourceName() + " " + nodeName);
        return typed;
    }
};

class CustomComponent : public CustomWidget<platform::ui::Component> {};
class CustomButton : public CustomWidget<platform::ui::Button> {};
class CustomProgressBar : public CustomWidget<platform::ui::ProgressBar> {};
class CustomSlider : public CustomWidget<platform::ui::Slider> {};
