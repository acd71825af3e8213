#pragma once
// Lists walked from the back that drop items during the walk. Removal moves the last item into the hole,
// so it costs nothing and, because the walk goes backwards, no item is visited twice or skipped.

#include <functional>
#include <vector>

#include "platform/core/log.h"

/// What ForeachContainer asks of its items.
class IAutoRemove {
public:
    virtual ~IAutoRemove() = default;
    virtual bool autoRemove() const = 0;
};

/// Items that say themselves when to go: DoForeach visits the others and drops those (calling onRemove).
template <class T>
class ForeachContainer {
public:
    ForeachContainer(std::function<void(T)> onForeach, std::function<void(T)> onRemove)
        : onForeach_(std::move(onForeach)), onRemove_(std::move(onRemove)) {}

    int Count() const { return static_cast<int>(nodes_.size()); }
    void Add(T item) { nodes_.push_back(std::move(item)); }
    void Remove(const T& item) {
        if (isForeaching_) {
            platform::logError("正在遍历，无法移除对象");
            return;
        }
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i] == item) return removeAt(i);
    }
    void DoForeach() {
        isForeaching_ = true;
        for (std::size_t i = nodes_.size(); i-- > 0;) {
            if (removable(nodes_[i]))
                removeAt(i);
            else if (onForeach_)
                onForeach_(nodes_[i]);
        }
        isForeaching_ = false;
    }
    void Foreach(const std::function<void(T)>& customAction) {
        for (std::size_t i = nodes_.size(); i-- > 0;) customAction(nodes_[i]);
    }
    void RemoveAll() {
        if (isForeaching_) {
            platform::logError("正在遍历，无法清理容器");
            return;
        }
        for (std::size_t i = nodes_.size(); i-- > 0;)
            if (onRemove_) onRemove_(nodes_[i]);
        nodes_.clear();
    }
    const std::vector<T>& items() const { return nodes_; }

private:
    static bool removable(const T& item) {
        if constexpr (requires { item->autoRemove(); })
            return item && item->autoRemove();
        else
            return item.autoRemove();
    }
    void removeAt(std::size_t i) {
        T removed = std::move(nodes_[i]);
        if (i + 1 != nodes_.size()) nodes_[i] = std::move(nodes_.back());
        nodes_.pop_back();
        if (onRemove_) onRemove_(removed);
    }

    std::vector<T> nodes_;
    std::function<void(T)> onForeach_;
    std::function<void(T)> onRemove_;
    bool isForeaching_ = false;
};

/// A list whose walk asks each item, back to front, whether it should go.
template <class T>
class ForeachList : public std::vector<T> {
public:
    /// Answers true to remove the item it was given.
    std::function<bool(T&)> onForeach;

    void DoForeach() {
        for (std::size_t i = this->size(); i-- > 0;) {
            if (onForeach && onForeach((*this)[i])) {
                if (i + 1 != this->size()) (*this)[i] = std::move(this->back());
                this->pop_back();
            }
        }
    }
};
