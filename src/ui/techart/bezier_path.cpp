/*
 * Turns a chain of control points into a polyline that can be asked for points by distance
 * travelled. A change to the points runs Bake, which samples the curves, sums their length, lays
 * evenly spaced points along the samples and then raises OnChanged. Lookups by fraction read those
 * baked points and length_, while lengths between control points are measured from the curves
 * afresh. A new interval or pixel density does not bake by itself.
 */
#include "ui/techart/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace CalMorren::TechArt {
namespace {

using engine::Vector3;

constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
Vector3 Normalized(Vector3 v) {
  const float length = v.Length();
  return length > 1e-5f ? v / length : Vector3{};
}

// The walk shared by the fraction lookups: the point `target` units along
// the polyline, the last point when beyond it.
Vector3 PointAlong(const std::vector<Vector3>& points, float target) {
  float acc = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float length = Distance(points[i], points[i + 1]);
    if (acc + length >= target) {
      // A target below zero stops at the first segment and is clamped to its start. The length
      // check avoids dividing by zero where two points coincide.
      const float t = length > 0 ? engine::Clamp01((target - acc) / length) : 0.0f;
      return engine::Lerp(points[i], points[i + 1], t);
    }
    acc += length;
  }
  return points.back();
}

}  // namespace

void BezierPath::SetPixelsPerUnit(int pixelsPerUnit) {
  if (pixelsPerUnit <= 0) throw std::invalid_argument("PixelsPerUnit must be positive");
  pixelsPerUnit_ = pixelsPerUnit;
}

void BezierPath::SetBakeInterval(float interval) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(interval > 0) || !std::isfinite(interval)) throw std::invalid_argument("BakeInterval must be positive");
  bakeInterval_ = interval;
}

void BezierPath::AddPoint(Vector3 position, Vector3 inHandle, Vector3 outHandle) {
  controlPoints_.push_back({position, inHandle, outHandle});
  Bake();
}

void BezierPath::SetPoints(const std::vector<Vector3>& positions, const std::vector<Vector3>& inHandles,
                           const std::vector<Vector3>& outHandles) {
  controlPoints_.clear();
  if (positions.size() == inHandles.size() && positions.size() == outHandles.size())
    for (std::size_t i = 0; i < positions.size(); ++i)
      controlPoints_.push_back({positions[i], inHandles[i], outHandles[i]});
  // Bakes once for the whole list, where AddPoint bakes the entire path again for each point.
  Bake();
}

void BezierPath::Clear() {
  controlPoints_.clear();
  Bake();
}

void BezierPath::Bake() {
  // Must run before BakePoints, which reads the samples and length_ that this step leaves behind.
  BakePlaceholderPoints();
  BakePoints();
  OnChanged.Raise();
}

Vector3 BezierPath::GetBezierInterpolatedPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float u = 1 - t;
  // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 BezierPath::SegmentPoint(int segment, float t) const {
  const ControlPoint& a = controlPoints_[static_cast<std::size_t>(segment)];
  const ControlPoint& b = controlPoints_[static_cast<std::size_t>(segment) + 1];
  // A segment needs a control point after it. It uses the out handle of its start and the in
  // handle of its end, so the first point's in handle and the last point's out handle have no
  // effect.
  return GetBezierInterpolatedPoint(a.Position, a.OutHandle, b.InHandle, b.Position, t);
}

float BezierPath::SegmentLength(int segment) const {
  float length = 0;
  for (int i = 0; i < Detail; ++i)
    length += Distance(SegmentPoint(segment, static_cast<float>(i) / Detail),
                       SegmentPoint(segment, static_cast<float>(i + 1) / Detail));
  return length;
}

void BezierPath::BakePlaceholderPoints() {
  placeholderPoints_.clear();
  length_ = 0;
  if (controlPoints_.size() < 2) return;
  Vector3 last;
  for (int segment = 0; segment + 1 < static_cast<int>(controlPoints_.size()); ++segment) {
    for (int i = 0; i < Detail; ++i) {
      const Vector3 a = SegmentPoint(segment, static_cast<float>(i) / Detail);
      const Vector3 b = SegmentPoint(segment, static_cast<float>(i + 1) / Detail);
      length_ += Distance(a, b);
      // Only the start of each step is stored, so the joint between two segments appears once. The
      // final end is added after the loops: two segments at 64 steps give 129 points.
      placeholderPoints_.push_back(a);
      last = b;
    }
  }
  placeholderPoints_.push_back(last);
}

void BezierPath::BakePoints() {
  bakedPoints_.clear();
  if (length_ < kEpsilon || placeholderPoints_.size() < 2) return;
  const float spacing = bakeInterval_ / static_cast<float>(pixelsPerUnit_);
  // Rounding up shrinks the spacing so that the points end exactly on the path's end. With the
  // default 16 / 100 = 0.16 and a length of 1, ceil(6.25) = 7 steps give 8 points about 0.143
  // apart.
  const int n = static_cast<int>(std::ceil(length_ / spacing));
  bakedPoints_.reserve(static_cast<std::size_t>(n) + 1);
  // The targets only grow, so one walk along the polyline serves them all
  // (the same points GetInterpolatedPoint finds one by one).
  std::size_t segment = 0;
  float acc = 0;
  for (int i = 0; i <= n; ++i) {
    const float target = length_ * (static_cast<float>(i) * (1.0f / n));
    while (segment + 1 < placeholderPoints_.size()) {
      const float length = Distance(placeholderPoints_[segment], placeholderPoints_[segment + 1]);
      if (acc + length >= target) {
        const float t = length > 0 ? engine::Clamp01((target - acc) / length) : 0.0f;
        bakedPoints_.push_back(engine::Lerp(placeholderPoints_[segment], placeholderPoints_[segment + 1], t));
        // Leaves acc and segment as they are, because the next target may lie on this same
        // segment.
        break;
      }
      acc += length;
      ++segment;
    }
    // Rounding can put the last target slightly past the summed length; the end point is used
    // then, which keeps the count at n + 1.
    if (segment + 1 >= placeholderPoints_.size()) bakedPoints_.push_back(placeholderPoints_.back());
  }
}

Vector3 BezierPath::GetInterpolatedPoint(const std::vector<Vector3>& points, float combinedLength, float t) {
  if (points.size() < 2) return {};
  // The baked polyline cuts corners and can be a little shorter than length_, so fractions very
  // close to 1 may already give its last point.
  return PointAlong(points, combinedLength * t);
}

Vector3 BezierPath::Interpolate(float t) const { return GetInterpolatedPoint(bakedPoints_, length_, t); }

engine::Bounds BezierPath::GetBounds() const {
  engine::Bounds bounds{};
  for (const Vector3& p : bakedPoints_) bounds.Encapsulate(p);
  return bounds;
}

const std::vector<Vector3>& BezierPath::GetBakedPoints(float start, float end) {
  if (start == 0 && end == 1) return bakedPoints_;
  const float spacing = bakeInterval_ / static_cast<float>(pixelsPerUnit_);
  const float height = GetBounds().size().y;
  segmentPoints_.clear();
  const int n = static_cast<int>(std::ceil(std::abs(end - start) * length_ / spacing));
  // Equal fractions or a path without length leave no steps to divide by, so the list gets a
  // single point.
  if (n == 0) {
    segmentPoints_.push_back(Interpolate((start + end) * 0.5f));
    return segmentPoints_;
  }
  for (int i = 0; i <= n; ++i) {
    const float h = start + (end - start) * engine::Clamp01(static_cast<float>(i) / n);
    // The fraction within the copy that h falls in, counted upwards for negative h as well: -0.25
    // gives 0.75, taken one height down, and 1.25 gives 0.25, taken one height up. Exactly 1 stays
    // on the path itself, as its end.
    const float f = engine::Clamp01(h - std::floor(h));
    Vector3 point;
    if (h < 0) {
      point = Interpolate(f) - Vector3{0, height * std::ceil(std::abs(h)), 0};
    } else if (h > 1) {
      point = Interpolate(f) + Vector3{0, height * std::floor(std::abs(h)), 0};
    } else {
      point = Interpolate(h);
    }
    segmentPoints_.push_back(point);
  }
  return segmentPoints_;
}

int BezierPath::GetClosestBakedPointIndex(Vector3 point) const {
  int best = -1;
  float bestDistance = 0;
  for (std::size_t i = 0; i < bakedPoints_.size(); ++i) {
    const Vector3 d = bakedPoints_[i] - point;
    const float distance = Dot(d, d);
    // Squared distances are enough for comparing. On a tie the lower index wins, and an empty path
    // gives -1.
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

Vector3 BezierPath::GetProjectedPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
  const Vector3 d = lineEnd - lineStart;
  const float len2 = d.x * d.x + d.y * d.y;
  if (len2 < kEpsilon) return lineStart;
  return lineStart + d * (Dot(d, point - lineStart) / len2);
}

float BezierPath::GetClosestOffset(Vector3 point) const {
  const int count = static_cast<int>(bakedPoints_.size());
  if (count < 2) return 0;
  // Takes the nearest baked point, then moves towards the neighbour whose direction agrees best
  // with the direction to the given point; on a tie the previous neighbour is kept.
  const int k = GetClosestBakedPointIndex(point);
  const Vector3 c = bakedPoints_[static_cast<std::size_t>(k)];
  const Vector3 dir = Normalized(point - c);
  float best = -1;
  int side = 0;
  if (k > 0) {
    best = Dot(dir, Normalized(bakedPoints_[static_cast<std::size_t>(k) - 1] - c));
    side = -1;
  }
  if (k != count - 1) {
    const float u = Dot(dir, Normalized(bakedPoints_[static_cast<std::size_t>(k) + 1] - c));
    if (best < u) {
      side = 1;
      best = u;
    }
  }
  const float base = static_cast<float>(k) / static_cast<float>(count - 1);
  // A negative best means that the point lies behind both neighbours' directions, as outside a
  // sharp corner or beyond an end, so the baked point itself is the answer.
  if (side == 0 || best < 0) return base;
  const Vector3 p = GetProjectedPoint(c, bakedPoints_[static_cast<std::size_t>(k + side)], point);
  // With 5 baked points, k = 2 and a length of 4, base is 0.5; a projection 0.1 units towards the
  // next point gives 0.5 + 0.1 / 4 = 0.525.
  return base + static_cast<float>(side) * Distance(p, c) / length_;
}

float BezierPath::GetLenghtBetweenControlPoints(int startControlPoint, int endControlPoint) const {
  if (controlPoints_.size() < 2) return 0;
  // Only the segments that exist: indices past either end count up to it.
  const int last = static_cast<int>(controlPoints_.size()) - 1;
  float length = 0;
  // An end at or before the start gives 0. With 4 control points, a range from 1 to 9 adds
  // segments 1 and 2.
  for (int k = std::max(startControlPoint, 0); k < std::min(endControlPoint, last); ++k) length += SegmentLength(k);
  return length;
}

Vector3 BezierPath::GetInterpolatedPointBetweenControlPoint(const std::vector<Vector3>& points, int fromPoint,
                                                            int toPoint, float t) const {
  if (points.size() < 2) return {};
  // Distance up to fromPoint plus a share of the stretch between the two. For segments of length
  // 2, 3 and 4, going from 1 to 3 at t = 0.5 gives 2 + 7 * 0.5 = 5.5, so points must trace this
  // same path from its start.
  const float target =
      GetLenghtBetweenControlPoints(0, fromPoint) + GetLenghtBetweenControlPoints(fromPoint, toPoint) * t;
  return PointAlong(points, target);
}

Vector3 BezierPath::InterpolateBetweenControlPoints(int startControlPointIndex, int endControlPointIndex,
                                                    float t) const {
  const int last = static_cast<int>(controlPoints_.size()) - 1;
  if (startControlPointIndex < last)
    return GetInterpolatedPointBetweenControlPoint(bakedPoints_, startControlPointIndex, endControlPointIndex, t);
  // No segment begins at or after the last control point, so its position is returned; this also
  // covers a path with one point. An empty path gives the zero vector.
  return last >= 0 ? controlPoints_.back().Position : Vector3{};
}

}  // namespace CalMorren::TechArt
