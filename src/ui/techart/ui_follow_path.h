#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "ui/techart/bezier_path.h"

namespace CalMorren::TechArt {

// A control point placed in the scene; its handles are offsets from its own
// position, kept mirrored by the setters. Raises OnChanged when it moves.
class UIFollowPathControlPoint final : public engine::ComponentBase<UIFollowPathControlPoint> {
 public:
  UIFollowPathControlPoint() = default;
  UIFollowPathControlPoint(const UIFollowPathControlPoint& other);

  engine::Event<> OnChanged;

  [[nodiscard]] engine::Vector3 InHandle() const { return inHandle_; }
  [[nodiscard]] engine::Vector3 OutHandle() const { return outHandle_; }
  [[nodiscard]] engine::Vector3 GlobalInHandlePosition() const;
  [[nodiscard]] engine::Vector3 GloablOutHandlePosition() const;
  void SetInHandle(engine::Vector3 handle);
  void SetOutHandle(engine::Vector3 handle);

  void LateUpdate() override;

 private:
  engine::Vector3 inHandle_{-1, 0, 0};
  engine::Vector3 outHandle_{1, 0, 0};
  engine::Vector3 cachedPosition_;
};

enum class FollowMode { FullLenght = 0, ClampedIndex = 1 };

// Moves a target along the path through its control points: each frame the
// target's world position becomes the point at `time`.
class UIFollowPath final : public engine::ComponentBase<UIFollowPath> {
 public:
  explicit UIFollowPath(int pixelsPerUnit = 1);
  UIFollowPath(const UIFollowPath& other);

  FollowMode mode = FollowMode::FullLenght;
  int startPointIndex = 0;
  int endPointIndex = 0;

  [[nodiscard]] engine::Transform* Target() const { return target_.get(); }
  // An empty value is ignored; any other is placed at once.
  void SetTarget(engine::Transform* target);
  [[nodiscard]] float TargetTime() const { return time_; }
  void SetTargetTime(float time) { time_ = time; }
  [[nodiscard]] const std::vector<engine::ObjectRef<UIFollowPathControlPoint>>& ControlPoints() const {
    return controlPoints_;
  }
  // Takes effect (subscriptions and path) when the component is next enabled.
  void SetControlPoints(std::vector<UIFollowPathControlPoint*> points);
  [[nodiscard]] BezierPath& Path() const { return *path_; }

  void UpdatePath();
  void UpdateTarget();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override { UpdateTarget(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  int pixelsPerUnit_;
  engine::ObjectRef<engine::Transform> target_;
  float time_ = 0;
  std::vector<engine::ObjectRef<UIFollowPathControlPoint>> controlPoints_;
  std::unique_ptr<BezierPath> path_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace CalMorren::TechArt
