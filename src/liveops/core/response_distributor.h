#pragma once

#include <memory>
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

// Hands a reply to every entry of a shared list in list order, reading the
// list at each call; an entry that throws stops the pass and the exception
// goes to the caller.
template <class T>
class CompositeResponseDistributor final : public IResponseDistributor<T> {
 public:
  explicit CompositeResponseDistributor(std::shared_ptr<DistributorList<T>> distributors)
      : distributors_(std::move(distributors)) {}
  void Distribute(const T& response) override {
    for (const auto& distributor : *distributors_) distributor->Distribute(response);
  }

 private:
  std::shared_ptr<DistributorList<T>> distributors_;
};

}  // namespace Calmorren::LiveOps
