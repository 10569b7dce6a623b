#pragma once
#include <vector>

namespace Nuvo::Core {

// Ids 0 to count - 1 in random order: never the same id twice in a row, every id once per sweep
// (after the first sweep, every id but the one given last). Draws use the engine's generator.
class NonRepeatRandom {
public:
    explicit NonRepeatRandom(int count);

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] int RandomId();  // -1 when there are no ids
    void Reset();                  // a new first sweep; the order inside the ids stays shuffled

private:
    std::vector<int> _ids;  // the window [_firstIndex, _lastIndex) holds the ids still to give
    int _count;
    int _firstIndex = 0;
    int _lastIndex = 0;
    bool _backward = false;
};

}  // namespace Nuvo::Core
