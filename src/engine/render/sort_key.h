#pragma once

#include <compare>

namespace engine {

class Camera;
class SortingGroup;
class Transform;

// One level of the drawing order: sorting layer value, order in the layer,
// camera-local depth (farther is drawn first).
struct SortingLevel {
  int layer = 0;
  int order = 0;
  float depth = 0;
};

// Where a draw command falls in the frame. Passes run in increasing order
// (one per camera by camera depth, then the screen overlay). Inside a pass a
// renderer under a sorting group sorts by the group's level first and by its
// own level among the group's members; a renderer outside any group has its
// own level as `outer` and a zero `inner`.
struct SortKey {
  int pass = 0;
  SortingLevel outer;
  SortingLevel inner;

  // Strict "drawn before" ordering.
  [[nodiscard]] friend bool operator<(const SortKey& a, const SortKey& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (auto c = Compare(a.outer, b.outer); c != 0) return c < 0;
    return Compare(a.inner, b.inner) < 0;
  }

 private:
  static int Compare(const SortingLevel& a, const SortingLevel& b) {
    if (a.layer != b.layer) return a.layer < b.layer ? -1 : 1;
    if (a.order != b.order) return a.order < b.order ? -1 : 1;
    if (a.depth != b.depth) return a.depth > b.depth ? -1 : 1;
    return 0;
  }
};

// The drawing key in `pass` of something on `node` whose own level is `own`
// (a renderer's SortingLevelFor the camera): under a sorting group the
// level seen by `camera` of the outermost enabled group on `node` or above
// it comes first and `own` sorts among the group's members; outside any
// group `own` alone decides.
[[nodiscard]] SortKey DrawingKey(const Transform& node, const SortingLevel& own, const Camera* camera, int pass);
// The same with the outermost group already found (null: none).
[[nodiscard]] SortKey DrawingKey(const SortingGroup* group, const SortingLevel& own, const Camera* camera, int pass);
// The outermost enabled sorting group on `node` or above it, or null.
[[nodiscard]] const SortingGroup* OutermostSortingGroup(const Transform& node);

}  // namespace engine
