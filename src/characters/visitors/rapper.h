#pragma once
// baseRapperPlayerScript: the street rapper a story event sends in. He performs for 5 s at each of up to
// three eating tables, those with customers first, and leaves; he changes nothing at the tables.

#include <cstddef>

#include "characters/visitors/table_visitor.h"
#include "platform/scene/prefab.h"

class baseRapperPlayerScript : public tableVisitorScript {
public:
    COMPONENT(baseRapperPlayerScript)

    static constexpr std::size_t kMostTables = 3;
    static constexpr float kPerformSeconds = 5;
    static constexpr const char* kSong = "10057";

    void start() override;
    void startMoveToTarget(glm::vec3 targetPos) override;

    void startWork();
    void goNext();
    /// Three tables with customers at random when there are so many; else those there are, in stage order,
    /// then empty ones at random up to three; none when there is no table at all.
    std::optional<std::vector<platform::Ref<baseBuildingScript>>> getValidBuildingList();

    std::size_t targetBuildingIndex = 0;

protected:
    void onArrivedAtTable() override;
};
