#pragma once
// PoolManager: a two-level pool (pool id, then key) of objects that follow the reuse protocol of
// ReuseImp, with a size limit per pool id. Objects leave a pool oldest first.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/ring_queue.h"

/// An object that PoolManager creates, hands out, takes back and throws away.
class ReuseImp {
public:
    virtual ~ReuseImp() = default;
    /// Once, when the manager creates the object.
    virtual void init() = 0;
    /// When a kept object is handed out again.
    virtual void reuse() = 0;
    /// When the object is returned.
    virtual void unuse() = 0;
    /// When the object is thrown away.
    virtual void dispose() { isDisposed = true; }

    std::string poolId;
    std::string poolKey;
    bool flagInPool = false;
    bool isDisposed = false;
};

namespace PoolId {
inline constexpr const char* Hero = "hero";
inline constexpr const char* Weapon = "weapon";
inline constexpr const char* Skill = "skill";
inline constexpr const char* Monster = "monster";
inline constexpr const char* Bullet = "bullet";
inline constexpr const char* BulletLink = "bulletlink";
inline constexpr const char* Exp = "exp";
}  // namespace PoolId

class PoolManager {
public:
    struct PoolConfig {
        int maxCount = 1000;
        bool bOverload = true;
    };

    /// The objects of one pool id and key.
    class PoolStack {
    public:
        explicit PoolStack(std::string key) : m_poolKey(std::move(key)) {}
        void push(std::shared_ptr<ReuseImp> obj) { m_queue.enqueue(std::move(obj)); }
        std::shared_ptr<ReuseImp> pop() { return m_queue.dequeue(); }
        std::shared_ptr<ReuseImp> get(int index) const { return m_queue.indexOf(index); }
        void retain();
        void release();
        int length() const { return m_queue.size(); }
        int referenceCount() const { return m_referenceCount; }
        int totalCount() const { return length() + m_referenceCount; }
        const std::string& poolKey() const { return m_poolKey; }

    private:
        GQueue<std::shared_ptr<ReuseImp>> m_queue{16, true};
        int m_referenceCount = 0;
        float m_lastUseTime = 0;
        std::string m_poolKey;
    };

    static PoolManager& Inst();

    void registerPool(const std::string& poolId, int maxCount, bool overload);
    /// An object of pool id and key (an empty key is the default one), or null when a pool that may not
    /// overload already has maxCount objects in existence.
    template <class T>
    std::shared_ptr<T> get(const std::string& poolId, const std::string& poolKey = {}) {
        return std::static_pointer_cast<T>(getImpl(poolId, poolKey, [] { return std::make_shared<T>(); }));
    }
    /// Takes an object back; false when it is refused (logged).
    bool put(const std::shared_ptr<ReuseImp>& node);
    /// Disposes and forgets the kept objects of the matching pools (empty matches all).
    void clean(const std::string& poolId = {}, const std::string& poolKey = {});
    void debugInfo() const;

private:
    std::shared_ptr<ReuseImp> getImpl(const std::string& poolId, const std::string& poolKey,
                                      const std::function<std::shared_ptr<ReuseImp>()>& make);
    PoolStack& stack(const std::string& poolId, const std::string& poolKey);

    std::map<std::string, std::map<std::string, std::unique_ptr<PoolStack>>> pools;
    std::map<std::string, PoolConfig> poolConfigs;
};
