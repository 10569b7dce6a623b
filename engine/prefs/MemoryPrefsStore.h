#pragma once
#include "engine/prefs/IPrefsStore.h"

// Keeps every value in memory; the store of tests and the base of stores that persist elsewhere.
class MemoryPrefsStore : public IPrefsStore {
public:
    [[nodiscard]] const PrefsValue* Find(std::string_view key) const override;
    void Set(std::string_view key, PrefsValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;

    void VisitPrefix(std::string_view prefix, const Visitor& visit) const override;

    [[nodiscard]] bool IsDirty() const override { return m_dirty; }
    bool Flush() final;
    [[nodiscard]] std::string SaveProblem() const override { return {}; }
    [[nodiscard]] int FailedFlushCount() const final { return m_failedFlushCount; }

    [[nodiscard]] const PrefsMap& Snapshot() const { return m_values; }
    void Load(PrefsMap values);  // replaces every value; the store is clean afterwards
    [[nodiscard]] int FlushCount() const { return m_flushCount; }  // successful flushes

protected:
    // Where a subclass writes the values on flush; memory alone has nothing to write.
    virtual bool Persist(const PrefsMap& values);

private:
    PrefsMap m_values;
    bool m_dirty = false;
    int m_flushCount = 0;
    int m_failedFlushCount = 0;
};
