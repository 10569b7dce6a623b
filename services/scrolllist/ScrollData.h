#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace UI::LoopScrollList {

// One row's data as the list sees it: shared, read-only, of any type, and equal to another only
// when both name the same object (the list finds, reuses and removes rows by their data).
class ScrollData {
public:
    ScrollData() = default;
    template <class T>
    ScrollData(std::shared_ptr<T> data) : m_data(std::move(data)), m_type(typeid(T))  // NOLINT: implicit on purpose
    {
    }

    // The data as a T; none when it is something else.
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> As() const
    {
        return m_type == std::type_index(typeid(T)) ? std::static_pointer_cast<const T>(m_data) : nullptr;
    }
    explicit operator bool() const { return m_data != nullptr; }
    friend bool operator==(const ScrollData& a, const ScrollData& b) { return a.m_data == b.m_data; }

private:
    std::shared_ptr<const void> m_data;
    std::type_index m_type = typeid(void);
};

}  // namespace UI::LoopScrollList
