#pragma once

#include "runtime_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forms {

// Controls of one class and role that share a name and are told apart by a
// zero-based index. The array does not own its items; their window does.
template<typename Control>
class ControlArray
{
public:
    ControlArray() = default;
    explicit ControlArray(std::string name) : m_name(std::move(name)) {}

    void add(int16_t index, Control *item)
    {
        if (index < 0)
            return;
        if (static_cast<size_t>(index) >= m_items.size())
            m_items.resize(static_cast<size_t>(index) + 1, nullptr);
        m_items[static_cast<size_t>(index)] = item;
    }

    // The member with this index, or nullptr where there is none.
    Control *find(int16_t index) const noexcept
    {
        if (index < 0 || static_cast<size_t>(index) >= m_items.size())
            return nullptr;
        return m_items[static_cast<size_t>(index)];
    }

    // The member with this index; one that does not exist is a run-time error.
    Control *Item(int16_t index) const
    {
        Control *item = find(index);
        if (!item)
            throw RuntimeError(ErrorNumber::ControlArrayElementMissing,
                               "Control array element '" + std::to_string(index) + "' doesn't exist in '"
                                       + m_name + "'");
        return item;
    }

    int16_t upperBound() const { return static_cast<int16_t>(m_items.size()) - 1; }

private:
    std::string m_name;
    std::vector<Control *> m_items;
};

} // namespace forms
