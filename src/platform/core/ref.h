#pragma once
// Ref<T>: the one weak handle through which scene objects, components, UI nodes and tweens are held.
//
// Every handled thing owns a small shared life record. A Ref keeps that record, never the object, so it
// can tell "never set" (no record) from "destroyed" (record marked dead). Each object gets a record of its
// own, so a handle can never revive by landing on a reused slot. Dereferencing a dead handle throws
// DeadHandle; the engine's guards catch it, count a fault and keep the frame going.

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace platform {

class DeadHandle : public std::logic_error {
public:
    DeadHandle() : std::logic_error("dereferenced a handle whose target is destroyed or was never set") {}
};

struct Lifeline {
    bool alive = true;
};

/// Base of everything that may be held through Ref. Not copyable: identity is the point.
class Handled {
public:
    Handled() : life_(std::make_shared<Lifeline>()) {}
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled() { life_->alive = false; }

    /// False from the moment the object is destroyed, even while its memory still exists.
    bool isAlive() const { return life_->alive; }
    /// The same identity as Ref::key() of a handle to this object, without making one.
    const void* handleKey() const { return life_.get(); }

protected:
    /// Called by the owner when the object is destroyed; memory is released later.
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<Lifeline> life_;
    template <class>
    friend class Ref;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = static_cast<const Handled*>(target)->life_;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : life_(other.life_), target_(other.target_) {}

    /// True while the target lives (an inactive or pooled object is alive).
    explicit operator bool() const { return life_ && life_->alive; }
    /// True when this handle was ever pointed at something, even if that has since been destroyed.
    bool wasSet() const { return life_ != nullptr; }
    bool isDestroyed() const { return life_ && !life_->alive; }

    T* get() const {
        if (!*this) throw DeadHandle();
        return target_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    /// The target, or nullptr when it is dead or was never set. Never store the result.
    T* tryGet() const { return *this ? target_ : nullptr; }

    void reset() {
        life_.reset();
        target_ = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.life_;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    /// Identity of the target for ordered containers; stable for the target's life.
    const void* key() const { return life_.get(); }

private:
    std::shared_ptr<Lifeline> life_;
    T* target_ = nullptr;
    template <class>
    friend class Ref;
    template <class To, class From>
    friend Ref<To> refCast(const Ref<From>&);
};

template <class T>
Ref<T> ref(T* target) {
    return Ref<T>(target);
}
template <class T>
Ref<T> ref(T& target) {
    return Ref<T>(&target);
}

/// A checked down-cast; empty when the target is dead or of another type.
template <class To, class From>
Ref<To> refCast(const Ref<From>& from) {
    Ref<To> out;
    if (auto* raw = from.tryGet()) {
        if (auto* cast = dynamic_cast<To*>(raw)) {
            out.life_ = from.life_;
            out.target_ = cast;
        }
    }
    return out;
}

}  // namespace platform
