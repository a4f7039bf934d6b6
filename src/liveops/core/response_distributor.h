#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Calmorren::LiveOps {

template <class T>
class IResponseDistributor {
 public:
  virtual ~IResponseDistributor() = default;
  virtual void Distribute(const T& response) = 0;
};

template <class T>
using DistributorList = std::vector<std::shared_ptr<IResponseDistributor<T>>>;

// A list entry that completes the reply in place: the entries after it in
// a composite's pass see what it wrote.
template <class T>
class IResponseCompleter : public IResponseDistributor<T> {
 public:
  virtual void Complete(T& response) = 0;
  // Outside a composite nobody would see the changes: it works on a copy.
  void Distribute(const T& response) final {
    T copy = response;
    Complete(copy);
  }
};

// Hands a reply to every entry of a shared list in list order, reading the
// list at each call; an entry that throws stops the pass and the exception
// goes to the caller. The first completer gets a copy of the reply, which
// the entries after it receive.
template <class T>
class CompositeResponseDistributor final : public IResponseDistributor<T> {
 public:
  explicit CompositeResponseDistributor(std::shared_ptr<DistributorList<T>> distributors)
      : distributors_(std::move(distributors)) {}
  void Distribute(const T& response) override {
    if constexpr (std::is_copy_constructible_v<T>) {
      std::optional<T> completed;
      for (const auto& distributor : *distributors_) {
        if (auto* completer = dynamic_cast<IResponseCompleter<T>*>(distributor.get())) {
          if (!completed) completed.emplace(response);
          completer->Complete(*completed);
          continue;
        }
        distributor->Distribute(completed ? *completed : response);
      }
    } else {
      for (const auto& distributor : *distributors_) distributor->Distribute(response);
    }
  }

 private:
  std::shared_ptr<DistributorList<T>> distributors_;
};

}  // namespace Calmorren::LiveOps
