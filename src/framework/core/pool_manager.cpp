/*
 * Lends out reusable objects and takes them back, with one queue for each pool id and key and one
 * configuration for each pool id. A request pops a kept object or makes a new one; the object
 * carries its id and key, which is how a return finds its queue again. Each queue also counts the
 * objects lent out, and the creation limit is checked against kept plus lent.
 */
#include "framework/core/pool_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

platform::RunLocal<PoolManager> instance;
constexpr const char* kDefaultKey = "__default_pool_key__";

float engineTime() { return platform::Engine::running() ? static_cast<float>(platform::Engine::current().time()) : 0; }

}  // namespace

void PoolManager::PoolStack::retain() {
    ++m_referenceCount;
    m_lastUseTime = engineTime();
}

void PoolManager::PoolStack::release() {
    --m_referenceCount;
    m_lastUseTime = engineTime();
}

PoolManager& PoolManager::Inst() { return *instance; }

// The first registration wins. An id first used through get already has a limit of 1000 with
// overload, so a pool's own limit must be registered before its first get.
void PoolManager::registerPool(const std::string& poolId, int maxCount, bool overload) {
    if (poolConfigs.count(poolId)) {
        platform::logError("poolId已存在:{}", poolId);
        return;
    }
    poolConfigs[poolId] = PoolConfig{maxCount, overload};
}

PoolManager::PoolStack& PoolManager::stack(const std::string& poolId, const std::string& poolKey) {
    auto& slot = pools[poolId][poolKey];
    if (!slot) slot = std::make_unique<PoolStack>(poolKey);
    return *slot;
}

std::shared_ptr<ReuseImp> PoolManager::getImpl(const std::string& poolId, const std::string& poolKey,
                                               const std::function<std::shared_ptr<ReuseImp>()>& make) {
    if (!poolConfigs.count(poolId)) {
        platform::logInfo("PoolManager.get class is not register. poolId:{}", poolId);
        registerPool(poolId, 1000, true);
    }
    const PoolConfig& config = poolConfigs[poolId];
    // An empty key is replaced by a real name, because put refuses an object whose poolKey is
    // empty.
    std::string key = poolKey.empty() ? kDefaultKey : poolKey;
    PoolStack& pool = stack(poolId, key);
    std::shared_ptr<ReuseImp> node = pool.pop();
    if (node) {
        node->reuse();
    } else {
        // Nothing is kept at this point, so the total is the number lent out. With maxCount 3 and
        // no overload, a fourth request while three are out gets null; another key of the same id
        // has its own three.
        if (!config.bOverload && pool.totalCount() >= config.maxCount) return nullptr;
        node = make();
        node->poolId = poolId;
        node->poolKey = key;
        node->init();
    }
    pool.retain();
    node->flagInPool = false;
    return node;
}

bool PoolManager::put(const std::shared_ptr<ReuseImp>& node) {
    if (!node) {
        platform::logWarning("PoolManager.put node is nil!");
        return false;
    }
    if (node->poolId.empty()) {
        platform::logWarning("PoolManager.put poolId not found!");
        return false;
    }
    if (node->poolKey.empty()) {
        platform::logWarning("PoolManager.put poolKey not found!");
        return false;
    }
    auto config = poolConfigs.find(node->poolId);
    if (config == poolConfigs.end()) {
        platform::logWarning("PoolManager.put config not found! poolId:[{}] key:[{}]", node->poolId, node->poolKey);
        return false;
    }
    if (node->flagInPool) {
        platform::logWarning("PoolManager.put obj is already in pool![{}] key:[{}]", node->poolId, node->poolKey);
        return false;
    }
    // Runs for a surplus object too, which therefore sees unuse first and dispose after it.
    node->unuse();
    PoolStack& pool = stack(node->poolId, node->poolKey);
    // With overload more than maxCount objects can be out. With a limit of 2 and three returned in
    // a row to an empty queue, two are kept and the third is disposed.
    if (pool.length() < config->second.maxCount) {
        node->flagInPool = true;
        pool.push(node);
    } else {
        platform::logWarning("PoolManager.put pool:[{}] key:[{}] is full!", node->poolId, node->poolKey);
        node->dispose();
    }
    // Both branches count the object as returned, since a disposed one is no longer lent out
    // either.
    pool.release();
    return true;
}

// Objects still lent out keep their count and can be returned afterwards, as the stacks and
// configurations stay. An empty key here means every key, not the default one.
void PoolManager::clean(const std::string& poolId, const std::string& poolKey) {
    for (auto& [id, byKey] : pools) {
        if (!poolId.empty() && id != poolId) continue;
        for (auto& [key, pool] : byKey) {
            if (!poolKey.empty() && key != poolKey) continue;
            while (auto node = pool->pop()) node->dispose();
        }
    }
}

void PoolManager::debugInfo() const {
    std::string text = "\n------ debug PoolManager ------";
    for (auto& [id, byKey] : pools)
        for (auto& [key, pool] : byKey)
            text += fmt::format("\npool:{}    key:{}    cached:{}    used:{}", id, key, pool->length(),
                                pool->referenceCount());
    text += "\n------ debug pool class info ------";
    platform::logInfo("{}", text);
}
