/*
 * Turns control points into a Catmull-Rom curve that is read by fraction of arc length. Both
 * setters rebuild a table of cumulative lengths, and Evaluate searches it for the segment and
 * curve parameter that match a fraction. The table has to fit the points and the closed flag, so a
 * change to either must end in RebuildLengths.
 */
#include "sdk/spline/SplinePath.h"

#include "engine/math/Vec3.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {
// The uniform Catmull-Rom curve between p1 and p2 at u in [0, 1].
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 + (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}
}  // namespace

void SplinePath::SetControlPoints(std::vector<Vector3> points)
{
    m_points = std::move(points);
    RebuildLengths();
}

void SplinePath::SetClosed(bool closed)
{
    m_closed = closed;
    RebuildLengths();
}

// An open path of 4 points has 3 segments; closed, it has 4, the last leading back to the first
// point.
int SplinePath::SegmentCount() const
{
    const int count = static_cast<int>(m_points.size());
    if (count < 2) {
        return 0;
    }
    return m_closed ? count : count - 1;
}

// Open paths repeat their end points, so the curve starts and ends on them; closed ones wrap.
const Vector3& SplinePath::ControlPoint(int index) const
{
    const int count = static_cast<int>(m_points.size());
    // The % operator keeps the sign, hence the second remainder: with 4 points, index -1 gives -1,
    // then 3. Both branches need at least one point.
    const int at = m_closed ? ((index % count) + count) % count : std::clamp(index, 0, count - 1);
    return m_points[static_cast<std::size_t>(at)];
}

Vector3 SplinePath::PointOnSegment(int segment, float u) const
{
    return CatmullRom(ControlPoint(segment - 1), ControlPoint(segment), ControlPoint(segment + 1), ControlPoint(segment + 2), u);
}

void SplinePath::RebuildLengths()
{
    m_lengths.clear();
    const int segments = SegmentCount();
    if (segments == 0) {
        return;
    }
    m_lengths.push_back(0.f);
    Vector3 previous = PointOnSegment(0, 0.f);
    for (int segment = 0; segment < segments; ++segment) {
        for (int sample = 1; sample <= SamplesPerSegment; ++sample) {
            const Vector3 point = PointOnSegment(segment, static_cast<float>(sample) / SamplesPerSegment);
            m_lengths.push_back(m_lengths.back() + Vec3::Distance(previous, point));
            previous = point;
        }
    }
}

Vector3 SplinePath::Evaluate(float t) const
{
    if (m_points.empty()) {
        return Vector3(0.f);
    }
    const float total = Length();
    // A single point leaves the table empty; it and a path of zero length answer the first point.
    if (m_lengths.empty() || total <= 0.f) {
        return m_points.front();
    }
    const float wanted = std::clamp(t, 0.f, 1.f) * total;
    // The search skips the leading zero entry, so sample is at least 1 and sample - 1 stays a
    // valid index.
    const auto after = std::lower_bound(m_lengths.begin() + 1, m_lengths.end(), wanted);
    const auto sample = static_cast<int>(std::distance(m_lengths.begin(), std::min(after, m_lengths.end() - 1)));
    const float start = m_lengths[static_cast<std::size_t>(sample - 1)];
    const float span = m_lengths[static_cast<std::size_t>(sample)] - start;
    const float within = span > 0.f ? (wanted - start) / span : 0.f;
    // For sample 20, 19 / 16 gives segment 1 and 19 % 16 gives 3 whole steps, so u is (3 + within)
    // / 16.
    const int segment = (sample - 1) / SamplesPerSegment;
    const float u = (static_cast<float>((sample - 1) % SamplesPerSegment) + within) / SamplesPerSegment;
    return PointOnSegment(segment, u);
}

void SplinePath::SetPosition(float t) { GetTransform().SetLocalPosition(Evaluate(t)); }
