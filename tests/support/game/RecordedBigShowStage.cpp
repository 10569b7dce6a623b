/*
 * Swaps the factory registered for one show type with one that makes recording stages, and puts
 * the old one back on destruction. Every stage made this way and the registering object share one
 * Record, so visits add up across stage objects and the record outlives whichever of them goes
 * first.
 */
#include "support/game/RecordedBigShowStage.h"

namespace {
class RecordingState : public BigShowState {
public:
    RecordingState(EBigShowType type, std::shared_ptr<RecordedBigShowStage::Record> record)
        : m_type(type), m_record(std::move(record))
    {
    }

    [[nodiscard]] EBigShowType StateID() const override { return m_type; }
    void Enter() override
    {
        BigShowState::Enter();
        const BigShowAnimData* entry = entity->CurrentAnimData();
        // An entity without a current entry is recorded as Start, so that value alone does not
        // prove a Start entry.
        m_record->enters.push_back({entry != nullptr ? entry->m_bigShowType : EBigShowType::Start, entity->GoalIndex()});
    }
    void Exit() override
    {
        BigShowState::Exit();
        ++m_record->exits;
    }

private:
    EBigShowType m_type;
    std::shared_ptr<RecordedBigShowStage::Record> m_record;
};
}  // namespace

RecordedBigShowStage::RecordedBigShowStage(EBigShowType type) : m_type(type), m_record(std::make_shared<Record>())
{
    // The factory holds its own copies of the type and the record pointer, not `this`.
    m_replaced = BigShowLevel::RegisterStateType(type, [type, record = m_record] {
        ++record->objectsMade;
        return std::make_shared<RecordingState>(type, record);
    });
}

RecordedBigShowStage::~RecordedBigShowStage()
{
    // An empty factory means the type had none before, so the entry is removed instead of
    // restored.
    if (m_replaced) {
        BigShowLevel::RegisterStateType(m_type, std::move(m_replaced));
    } else {
        BigShowLevel::UnregisterStateType(m_type);
    }
}
