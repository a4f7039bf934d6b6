#pragma once

#include <vector>

#include "engine/render/bounds.h"
#include "engine/runtime/event.h"
#include "engine/runtime/math.h"

namespace CalMorren::TechArt {

// A chain of cubic Bézier segments, sampled into a polyline and resampled
// at an even spacing ("baked"), answered by arc-length fraction.
class BezierPath {
 public:
  struct ControlPoint {
    engine::Vector3 Position;
    engine::Vector3 InHandle;   // absolute, like Position
    engine::Vector3 OutHandle;  // absolute
  };

  // The baked spacing is BakeInterval / PixelsPerUnit world units; both
  // must be positive, or the spacing (and the point count) is undefined.
  [[nodiscard]] int PixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(int pixelsPerUnit);  // throws std::invalid_argument for <= 0
  [[nodiscard]] float BakeInterval() const { return bakeInterval_; }
  void SetBakeInterval(float interval);  // throws std::invalid_argument for <= 0 or not finite
  int Detail = 64;                       // samples per segment

  [[nodiscard]] float Length() const { return length_; }
  [[nodiscard]] const std::vector<engine::Vector3>& BakedPoints() const { return bakedPoints_; }
  [[nodiscard]] const std::vector<ControlPoint>& ControlPoints() const { return controlPoints_; }
  engine::Event<> OnChanged;  // after every bake

  void AddPoint(engine::Vector3 position, engine::Vector3 inHandle, engine::Vector3 outHandle);
  // Lists of unequal length leave the path empty.
  void SetPoints(const std::vector<engine::Vector3>& positions, const std::vector<engine::Vector3>& inHandles,
                 const std::vector<engine::Vector3>& outHandles);
  void Clear();
  void Bake();

  [[nodiscard]] engine::Vector3 Interpolate(float t) const;
  // The baked points between two fractions; fractions outside 0..1 continue
  // the path as copies stacked one bounds-height apart. The result is one
  // reused list, overwritten by the next call (except for 0..1, which is
  // the baked list itself).
  const std::vector<engine::Vector3>& GetBakedPoints(float start, float end);
  [[nodiscard]] float GetClosestOffset(engine::Vector3 point) const;
  // The box around the baked points, always holding the origin.
  [[nodiscard]] engine::Bounds GetBounds() const;
  [[nodiscard]] int GetClosestBakedPointIndex(engine::Vector3 point) const;

  [[nodiscard]] float GetLenghtBetweenControlPoints(int startControlPoint, int endControlPoint) const;
  [[nodiscard]] engine::Vector3 InterpolateBetweenControlPoints(int startControlPointIndex, int endControlPointIndex,
                                                                float t) const;
  [[nodiscard]] engine::Vector3 GetInterpolatedPointBetweenControlPoint(const std::vector<engine::Vector3>& points,
                                                                        int fromPoint, int toPoint, float t) const;

  static engine::Vector3 GetBezierInterpolatedPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                    engine::Vector3 p3, float t);
  static engine::Vector3 GetInterpolatedPoint(const std::vector<engine::Vector3>& points, float combinedLength,
                                              float t);
  static engine::Vector3 GetProjectedPoint(engine::Vector3 lineStart, engine::Vector3 lineEnd, engine::Vector3 point);

 private:
  void BakePlaceholderPoints();
  void BakePoints();
  [[nodiscard]] float SegmentLength(int segment) const;
  [[nodiscard]] engine::Vector3 SegmentPoint(int segment, float t) const;

  int pixelsPerUnit_ = 100;
  float bakeInterval_ = 16;
  float length_ = 0;
  std::vector<engine::Vector3> bakedPoints_;
  std::vector<ControlPoint> controlPoints_;
  std::vector<engine::Vector3> placeholderPoints_;
  std::vector<engine::Vector3> segmentPoints_;
};

}  // namespace CalMorren::TechArt
