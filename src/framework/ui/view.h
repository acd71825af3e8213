#pragma once
// IView: what everything built from a UI package item offers: its address, its node binding, its
// creation hook.

#include <string>

class IView {
public:
    virtual ~IView() = default;
    /// "ui://package/Item".
    virtual std::string getSourceName() = 0;
    /// Binds the item's named nodes to the view's fields and their clicks to its handlers.
    virtual void getExportNodeNames() = 0;
    virtual void onCreate() = 0;
    virtual IView& bindObject() {
        getExportNodeNames();
        return *this;
    }
};
