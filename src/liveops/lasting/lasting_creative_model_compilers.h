#pragma once

#include <memory>
#include <vector>

#include "liveops/lasting/lasting_creative.h"

namespace Calmorren::LiveOps {

// Completes a lasting creative's three creative models from it, in place,
// before their creatives are built.
class ILastingCreativeModelCompiler {
 public:
  virtual ~ILastingCreativeModelCompiler() = default;
  virtual void CompileLastingCreativeModel(LastingCreativeModel& model) const = 0;
};

class CompositeLastingCreativeModelCompiler : public ILastingCreativeModelCompiler {
 public:
  explicit CompositeLastingCreativeModelCompiler(
      std::vector<std::shared_ptr<const ILastingCreativeModelCompiler>> compilers)
      : lastingCreativeModelCompilers_(std::move(compilers)) {}
  void CompileLastingCreativeModel(LastingCreativeModel& model) const override {
    for (const auto& compiler : lastingCreativeModelCompilers_) compiler->CompileLastingCreativeModel(model);
  }

 private:
  std::vector<std::shared_ptr<const ILastingCreativeModelCompiler>> lastingCreativeModelCompilers_;
};

// Each copies one value of the lasting creative into its creative, its icon
// and (when it has one) its shop creative.
class IdLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
 public:
  void CompileLastingCreativeModel(LastingCreativeModel& model) const override;
};
class InstanceIdLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
 public:
  void CompileLastingCreativeModel(LastingCreativeModel& model) const override;
};
class VariantIdLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
 public:
  void CompileLastingCreativeModel(LastingCreativeModel& model) const override;
};
class ConfigRefLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
 public:
  void CompileLastingCreativeModel(LastingCreativeModel& model) const override;
};

// Id, instance id, variant id, then configuration reference.
class LiveOpsLastingCreativeModelCompiler final : public CompositeLastingCreativeModelCompiler {
 public:
  LiveOpsLastingCreativeModelCompiler();
};

}  // namespace Calmorren::LiveOps
