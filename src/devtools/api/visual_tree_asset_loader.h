#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/api/debug_label.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/runtime/log.h"
#include "engine/ui/ui_document_reader.h"
#include "engine/ui/visual_element.h"

namespace engine {
class PlayerLoop;
}

namespace devtools {

// A panel class's full name and the UI document it is built from (a
// built-in text resource).
struct VisualTreeAssetModel {
  std::string Id;
  std::string VisualTreeAsset;
};

// The panel templates, in the order added.
class VisualTreeAssetModelsRepository {
 public:
  void Add(std::string id, std::string visualTreeAsset) {
    models_.push_back({std::move(id), std::move(visualTreeAsset)});
  }
  // The first model with exactly this id.
  [[nodiscard]] const VisualTreeAssetModel* Get(std::string_view id) const {
    for (const VisualTreeAssetModel& model : models_)
      if (model.Id == id) return &model;
    return nullptr;
  }
  void RemoveAll() { models_.clear(); }

 private:
  std::vector<VisualTreeAssetModel> models_;
};

inline constexpr std::string_view kVisualTreeAssetModelsRepository = "VisualTreeAssetModelsRepository";

// Finds and reads a panel class's template (a loop service). The built-in
// "VisualTreeAssetModelsRepository" resource lists the templates as
// [{"id": ..., "visual_tree_asset": ...}]; without it every lookup fails.
class VisualTreeAssetLoader {
 public:
  explicit VisualTreeAssetLoader(engine::PlayerLoop& /*loop*/) {
    reader_.Register("Label", [] { return std::make_unique<DebugLabel>(); });
    const auto asset = engine::Resources::Load<engine::JsonAsset>(kVisualTreeAssetModelsRepository);
    if (!asset) return;
    for (const auto& model : asset->value())
      repository_.Add(model.value("id", ""), model.value("visual_tree_asset", ""));
  }

  // The template registered for the class named `id`, read afresh; none,
  // with a warning, when there is none or it cannot be read.
  [[nodiscard]] std::unique_ptr<engine::VisualElement> LoadAsset(std::string_view id) const {
    const VisualTreeAssetModel* model = repository_.Get(id);
    const auto document =
        model != nullptr ? engine::Resources::Load<engine::TextAsset>(model->VisualTreeAsset) : nullptr;
    if (!document) {
      engine::Log::Warning("Failed to find VisualTreeAsset for type " + std::string(id));
      return nullptr;
    }
    try {
      return reader_.Read(document->text());
    } catch (const std::invalid_argument& error) {
      engine::Log::Warning("Bad VisualTreeAsset for type " + std::string(id) + ": " + error.what());
      return nullptr;
    }
  }

 private:
  VisualTreeAssetModelsRepository repository_;
  engine::UIDocumentReader reader_;
};

}  // namespace devtools
