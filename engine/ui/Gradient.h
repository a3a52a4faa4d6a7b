#pragma once
// A colour gradient: colour keys at times 0..1, evaluated by linear blending between the two
// nearest keys. A new gradient is white from end to end.
#include "engine/core/Color.h"

#include <glm/common.hpp>

#include <algorithm>
#include <vector>

namespace Engine {

struct GradientKey {
    Color color{1.0f};
    float time = 0.0f;
};

class Gradient {
public:
    Gradient() : _keys{{Color{1.0f}, 0.0f}, {Color{1.0f}, 1.0f}} {}
    // Keys in any order (they are sorted by time; keys at the same time keep their order and
    // make a step); an empty list keeps the white gradient.
    explicit Gradient(std::vector<GradientKey> keys) : Gradient() {
        if (keys.empty()) return;
        std::stable_sort(keys.begin(), keys.end(),
                         [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
        _keys = std::move(keys);
    }

    const std::vector<GradientKey>& Keys() const { return _keys; }

    Color Evaluate(float time) const {
        if (time <= _keys.front().time) return _keys.front().color;
        for (size_t i = 1; i < _keys.size(); ++i) {
            const GradientKey& from = _keys[i - 1];
            const GradientKey& to = _keys[i];
            if (time <= to.time) {
                const float span = to.time - from.time;
                return span > 0.0f ? glm::mix(from.color, to.color, (time - from.time) / span) : to.color;
            }
        }
        return _keys.back().color;
    }

private:
    std::vector<GradientKey> _keys;
};

}  // namespace Engine
