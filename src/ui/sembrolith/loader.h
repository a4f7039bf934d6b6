#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// Instantiates a component's object template and hands over the component.
// `find` picks the component of the wanted type on the new object.
class ILoader {
 public:
  using Finder = std::function<VisualComponent*(engine::GameObject&)>;
  using Loaded = std::function<void(VisualComponent*)>;

  virtual ~ILoader() = default;
  virtual void Load(std::string_view path, engine::Transform* parent, const Finder& find, const Loaded& onLoaded,
                    bool initialize) = 0;
  virtual void Load(const engine::Prefab& objectTemplate, engine::Transform* parent, const Finder& find,
                    const Loaded& onLoaded, bool initialize) = 0;
};

// Loads synchronously from the built-in resources, before returning. With
// `initialize` a template without the component fails; without it,
// onLoaded gets null. A missing onLoaded fails after the instantiation.
class DefaultLoader final : public ILoader {
 public:
  void Load(std::string_view path, engine::Transform* parent, const Finder& find, const Loaded& onLoaded,
            bool initialize) override;
  void Load(const engine::Prefab& objectTemplate, engine::Transform* parent, const Finder& find, const Loaded& onLoaded,
            bool initialize) override;
};

// Addressable loading is not offered yet; both forms fail.
class AddressableLoader final : public ILoader {
 public:
  void Load(std::string_view, engine::Transform*, const Finder&, const Loaded&, bool) override { Fail(); }
  void Load(const engine::Prefab&, engine::Transform*, const Finder&, const Loaded&, bool) override { Fail(); }

 private:
  [[noreturn]] static void Fail() { throw std::logic_error("AddressableLoader: not implemented"); }
};

// The replaceable loader screen code goes through.
class Loader {
 public:
  Loader() : loader_(std::make_unique<DefaultLoader>()) {}

  void SetLoader(std::unique_ptr<ILoader> loader) { loader_ = std::move(loader); }

  template <class T>
  void Load(std::string_view path, engine::Transform* parent, std::function<void(T*)> onLoaded, bool initialize) {
    loader_->Load(path, parent, Find<T>, Forward(std::move(onLoaded)), initialize);
  }
  template <class T>
  void Load(const engine::Prefab& objectTemplate, engine::Transform* parent, std::function<void(T*)> onLoaded,
            bool initialize) {
    loader_->Load(objectTemplate, parent, Find<T>, Forward(std::move(onLoaded)), initialize);
  }

 private:
  template <class T>
  static VisualComponent* Find(engine::GameObject& object) {
    return object.GetComponent<T>();
  }
  template <class T>
  static ILoader::Loaded Forward(std::function<void(T*)> onLoaded) {
    if (!onLoaded) return {};
    return [onLoaded = std::move(onLoaded)](VisualComponent* component) { onLoaded(static_cast<T*>(component)); };
  }

  std::unique_ptr<ILoader> loader_;
};

}  // namespace CalMorren::Sembrolith::UI::Components
