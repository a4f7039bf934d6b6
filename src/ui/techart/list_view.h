#pragma once

#include <any>
#include <concepts>
#include <stdexcept>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"

namespace CalMorren::UI {

// Destroys every child of `parent`, last first (at the end of the frame).
inline void DestroyChildren(engine::Transform& parent) {
  const auto& children = parent.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Object::Destroy(&(*it)->gameObject());
}

// A list cell: receives its model and index and redraws in ModelUpdated.
class ListViewCellBase : public engine::Component {
 public:
  [[nodiscard]] int Index() const { return index_; }
  [[nodiscard]] const std::any& Model() const { return model_; }
  // True during the first ModelUpdated of the cell, false later.
  [[nodiscard]] bool InitialModelUpdate() const { return initialModelUpdate_; }

  void SetModel(int index, std::any model) {
    index_ = index;
    model_ = std::move(model);
    ModelUpdated();
    initialModelUpdate_ = false;
  }

 protected:
  ListViewCellBase() = default;
  ListViewCellBase(const ListViewCellBase& other) : Component(other) {}
  virtual void ModelUpdated() {}

 private:
  int index_ = 0;
  std::any model_;
  bool initialModelUpdate_ = true;
};

// A cell whose model is a T (a value, usually a pointer or shared handle).
template <class T>
class ListViewCell : public ListViewCellBase {
 public:
  // Throws std::bad_any_cast when the cell holds a model of another type.
  [[nodiscard]] T Model() const { return std::any_cast<T>(ListViewCellBase::Model()); }
  void SetModel(int index, T model) { ListViewCellBase::SetModel(index, std::any(std::move(model))); }

 protected:
  ListViewCell() = default;
  ListViewCell(const ListViewCell&) = default;
};

template <class TCell, class TModel>
class IListView {
 public:
  virtual ~IListView() = default;
  virtual void SetItems(const std::vector<TModel>& items) = 0;
  virtual void RefreshItems(const std::vector<TModel>& items) = 0;
  virtual void RefreshItems() = 0;
  [[nodiscard]] virtual const std::vector<TCell*>& Cells() const = 0;
};

// One cell object per item, copied from a template under a content object.
// Not virtualised. The caller's item list is held by reference and must
// outlive the list's use of it.
template <class TCell, class TModel>
requires std::derived_from<TCell, ListViewCell<TModel>>
class SimpleListView : public IListView<TCell, TModel> {
 public:
  SimpleListView() = default;
  SimpleListView(engine::Transform* content, const TCell* cellPrefab) : content_(content), cellPrefab_(cellPrefab) {}
  virtual ~SimpleListView() = default;

  [[nodiscard]] engine::Transform* Content() const { return content_.get(); }
  [[nodiscard]] const std::vector<TCell*>& Cells() const override { return cells_; }

  // Destroys every child of the content (at the end of the frame), not only
  // the cells this list made.
  void Clear() {
    if (auto* content = content_.get()) DestroyChildren(*content);
    cells_.clear();
  }

  void SetItems(const std::vector<TModel>& items) override {
    Clear();
    items_ = &items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      TCell* cell = CreateCell();
      cell->SetModel(static_cast<int>(i), items[i]);
      cells_.push_back(cell);
    }
  }

  void RefreshItems() override {
    if (items_ == nullptr) return;
    // More items than cells is the caller's error: SetItems changes counts.
    if (items_->size() > cells_.size()) throw std::out_of_range("RefreshItems: more items than cells");
    for (std::size_t i = 0; i < items_->size(); ++i) cells_[i]->SetModel(static_cast<int>(i), (*items_)[i]);
  }

  void RefreshItems(const std::vector<TModel>& items) override {
    items_ = &items;
    RefreshItems();
  }

 protected:
  virtual TCell* CreateCell() {
    if (cellPrefab_ == nullptr || !content_) throw std::logic_error("SimpleListView: no cell template or content");
    return engine::GameObject::Instantiate(*cellPrefab_, content_.get());
  }

 private:
  engine::ObjectRef<engine::Transform> content_;
  const TCell* cellPrefab_ = nullptr;
  const std::vector<TModel>* items_ = nullptr;
  std::vector<TCell*> cells_;
};

}  // namespace CalMorren::UI
