/*
 * Keeps a Bezier path in step with control points in the scene and places a target on it. A point
 * raises OnChanged when a handle is set or it has moved; the path, subscribed while enabled, then
 * rebuilds itself from all its points and places the target again. Update also places the target,
 * so a new time or mode takes effect without a rebuild.
 */
#include "ui/techart/ui_follow_path.h"

#include "engine/runtime/game_object.h"

namespace CalMorren::TechArt {

UIFollowPathControlPoint::UIFollowPathControlPoint(const UIFollowPathControlPoint& other)
    : ComponentBase(other), inHandle_(other.inHandle_), outHandle_(other.outHandle_) {}

engine::Vector3 UIFollowPathControlPoint::GlobalInHandlePosition() const { return transform().position() + inHandle_; }
engine::Vector3 UIFollowPathControlPoint::GloablOutHandlePosition() const {
  return transform().position() + outHandle_;
}

void UIFollowPathControlPoint::SetInHandle(engine::Vector3 handle) {
  inHandle_ = handle;
  // Opposite handles of equal length keep the curve smooth where it passes through the point.
  outHandle_ = -handle;
  OnChanged.Raise();
}

void UIFollowPathControlPoint::SetOutHandle(engine::Vector3 handle) {
  outHandle_ = handle;
  inHandle_ = -handle;
  OnChanged.Raise();
}

void UIFollowPathControlPoint::LateUpdate() {
  const engine::Vector3 position = transform().position();
  const engine::Vector3 d = position - cachedPosition_;
  // Moves under 0.00001 units are ignored without updating the cached position, so a slow creep
  // still counts once it adds up.
  if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
  cachedPosition_ = position;
  OnChanged.Raise();
}

UIFollowPath::UIFollowPath(int pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit), path_(std::make_unique<BezierPath>()) {
  path_->SetPixelsPerUnit(pixelsPerUnit_);
}

// The copy gets a path of its own, empty until UpdatePath runs, and no subscriptions. Its target
// and points still refer to the original's objects until RemapReferences runs.
UIFollowPath::UIFollowPath(const UIFollowPath& other)
    : ComponentBase(other),
      mode(other.mode),
      startPointIndex(other.startPointIndex),
      endPointIndex(other.endPointIndex),
      pixelsPerUnit_(other.pixelsPerUnit_),
      target_(other.target_),
      time_(other.time_),
      controlPoints_(other.controlPoints_),
      path_(std::make_unique<BezierPath>()) {
  path_->SetPixelsPerUnit(pixelsPerUnit_);
}

// Redirects the references through the clone map; without it a cloned path would go on moving the
// original's target.
void UIFollowPath::RemapReferences(const engine::CloneMap& map) {
  target_ = map(target_);
  for (auto& point : controlPoints_) point = map(point);
}

void UIFollowPath::SetTarget(engine::Transform* target) {
  if (target == nullptr) return;
  target_ = engine::ObjectRef<engine::Transform>(target);
  UpdateTarget();
}

void UIFollowPath::SetControlPoints(std::vector<UIFollowPathControlPoint*> points) {
  controlPoints_.clear();
  for (auto* point : points) controlPoints_.emplace_back(point);
}

void UIFollowPath::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing twice to the same point, which would
  // rebuild the path twice per change.
  subscriptions_.clear();
  for (const auto& point : controlPoints_)
    if (point) subscriptions_.push_back(point->OnChanged.Subscribe([this] { UpdatePath(); }));
  UpdatePath();
}

void UIFollowPath::OnDisable() { subscriptions_.clear(); }

void UIFollowPath::UpdatePath() {
  if (!path_) return;
  path_->Clear();
  for (const auto& point : controlPoints_)
    if (point)
      path_->AddPoint(point->transform().position(), point->GlobalInHandlePosition(), point->GloablOutHandlePosition());
  UpdateTarget();
}

void UIFollowPath::UpdateTarget() {
  if (!target_ || controlPoints_.empty()) return;
  const engine::Vector3 position = mode == FollowMode::FullLenght
                                       ? path_->Interpolate(time_)
                                       : path_->InterpolateBetweenControlPoints(startPointIndex, endPointIndex, time_);
  target_->set_position(position);
}

}  // namespace CalMorren::TechArt
