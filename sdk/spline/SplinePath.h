#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <vector>

// A Catmull-Rom path through control points given in the parent's space of the object it sits on.
// Positions along it are fractions of its arc length, so an object moved along it at an even rate
// travels at an even speed whatever the spacing of the points.
class SplinePath : public Component {
public:
    static constexpr int SamplesPerSegment = 16;

    void SetControlPoints(std::vector<Vector3> points);
    [[nodiscard]] const std::vector<Vector3>& ControlPoints() const { return m_points; }
    void SetClosed(bool closed);
    [[nodiscard]] bool IsClosed() const { return m_closed; }

    // The point at arc-length fraction t, clamped to [0, 1]; the origin for a path without points.
    [[nodiscard]] Vector3 Evaluate(float t) const;
    // Moves this object (its local position) to Evaluate(t).
    void SetPosition(float t);
    [[nodiscard]] float Length() const { return m_lengths.empty() ? 0.f : m_lengths.back(); }

private:
    [[nodiscard]] int SegmentCount() const;
    [[nodiscard]] Vector3 PointOnSegment(int segment, float u) const;
    [[nodiscard]] const Vector3& ControlPoint(int index) const;
    void RebuildLengths();

    std::vector<Vector3> m_points;
    bool m_closed = false;
    // Cumulative arc length at each sample, SamplesPerSegment samples per segment plus the start.
    std::vector<float> m_lengths;
};
