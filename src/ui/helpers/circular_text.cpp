/*
 * Bends a label's text by moving and turning the vertices of each visible character just before
 * the label renders. OnEnable subscribes to the label's pre-render event, which hands the laid-out
 * text to UpdateTextCurve; OnDisable ends the subscription.
 */
#include "ui/helpers/circular_text.h"

#include <cmath>

#include "engine/runtime/game_object.h"
#include "engine/runtime/quaternion.h"

namespace ui::helpers {

void CircularTextMeshPro::Awake() { textComponent_ = GetComponent<engine::TextLabel>(); }

void CircularTextMeshPro::OnEnable() {
  if (textComponent_) {
    textComponent_->set_characterMesh(true);
    preRender_ = textComponent_->OnPreRenderText().Subscribe([this](engine::TextInfo& info) { UpdateTextCurve(info); });
  }
  OnCurvePropertyChanged();
}

void CircularTextMeshPro::OnDisable() { preRender_.Reset(); }

void CircularTextMeshPro::OnCurvePropertyChanged() {
  if (textComponent_) textComponent_->UpdateVertexData();
}

void CircularTextMeshPro::UpdateTextCurve(engine::TextInfo& textInfo) const {
  for (std::size_t i = 0; i < textInfo.characterInfo.size(); ++i) {
    engine::TextInfo::Character& c = textInfo.characterInfo[i];
    if (!c.isVisible) continue;
    // The pivot is the middle of the glyph's width on the baseline, not the glyph's centre, so
    // letters of different heights stand on the same arc.
    const engine::Vector3 mid{(c.vertices[0].x + c.vertices[2].x) / 2, c.baseLine, 0};
    const Placement placement = ComputeTransformationMatrix(mid, textInfo, static_cast<int>(i));
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, placement.rotation);
    for (engine::Vector3& v : c.vertices) v = turn * (v - mid) + placement.position;
  }
}

CircularTextMeshPro::Placement CircularTextMeshPro::ComputeTransformationMatrix(engine::Vector3 charMidBaselinePos,
                                                                                const engine::TextInfo& textInfo,
                                                                                int charIdx) const {
  const float x = charMidBaselinePos.x, y = charMidBaselinePos.y;
  // An angle of zero would divide by zero below, so the character keeps its place.
  if (engine::Approximately(arcAngle, 0)) return {{x, y, 0}, 0};
  const auto& line = textInfo.lineInfo.at(
      static_cast<std::size_t>(textInfo.characterInfo.at(static_cast<std::size_t>(charIdx)).lineNumber));
  const float r0 = line.length / (arcAngle * engine::kDeg2Rad);
  const float r = line.baseline + r0;
  const float theta = ((x / (2 * engine::kPi * r)) - 0.5f) * 360 + 90;
  const float radians = theta * engine::kDeg2Rad;
  // theta brought into (-180, 180].
  float phi = std::fmod(theta, 360.0f);
  if (phi > 180) phi -= 360;
  if (phi <= -180) phi += 360;
  return {{r * std::cos(radians), -r * std::sin(radians) - r0, 0}, -phi - 90};
}

}  // namespace ui::helpers
