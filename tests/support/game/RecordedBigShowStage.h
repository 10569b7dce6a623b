#pragma once
#include "minigames/bigshow/BigShowLevel.h"

#include <memory>
#include <vector>

// A stage of a show that records what the level hands it, registered for its type while the
// object lives (the stage registered before comes back after). Register before the show's scene
// loads: the level makes its stages when it is created.
class RecordedBigShowStage {
public:
    struct Visit {
        EBigShowType entryType = EBigShowType::Start;  // the type of the current entry when entered
        int goalIndex = 0;
    };
    // What every stage object of the type has seen, in order.
    struct Record {
        std::vector<Visit> enters;
        int exits = 0;
        int objectsMade = 0;
    };

    explicit RecordedBigShowStage(EBigShowType type);
    ~RecordedBigShowStage();
    RecordedBigShowStage(const RecordedBigShowStage&) = delete;
    RecordedBigShowStage& operator=(const RecordedBigShowStage&) = delete;

    [[nodiscard]] const Record& Seen() const { return *m_record; }

private:
    EBigShowType m_type;
    std::shared_ptr<Record> m_record;
    BigShowLevel::StateFactory m_replaced;
};
