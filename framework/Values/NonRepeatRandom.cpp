#include "framework/Values/NonRepeatRandom.h"

#include "engine/core/Random.h"

#include <cstddef>
#include <numeric>
#include <utility>

namespace Nuvo::Core {

NonRepeatRandom::NonRepeatRandom(int count) : _count(count)
{
    if (count > 0) {
        _ids.resize(static_cast<std::size_t>(count));
        std::iota(_ids.begin(), _ids.end(), 0);
        _lastIndex = count;
    }
}

void NonRepeatRandom::Reset()
{
    _backward = false;
    _firstIndex = 0;
    _lastIndex = _count;
}

// A drawn id leaves the window at the end it shrinks from: the forward sweep shrinks the end, the
// backward sweep the start. At a turn the id given last stays outside the new window.
int NonRepeatRandom::RandomId()
{
    if (_count < 1) {
        return -1;
    }
    if (_count == 1) {
        return _ids[0];
    }
    const auto position = static_cast<std::size_t>(Random::Range(_firstIndex, _lastIndex));
    const int id = _ids[position];
    if (!_backward) {
        --_lastIndex;
        if (_lastIndex < 1) {
            _backward = true;
            _firstIndex = 1;
            _lastIndex = _count;
        } else {
            std::swap(_ids[position], _ids[static_cast<std::size_t>(_lastIndex)]);
        }
    } else if (_firstIndex < _count - 1) {
        std::swap(_ids[position], _ids[static_cast<std::size_t>(_firstIndex)]);
        ++_firstIndex;
    } else {
        _backward = false;
        _firstIndex = 0;
        _lastIndex = _count - 1;
    }
    return id;
}

}  // namespace Nuvo::Core
