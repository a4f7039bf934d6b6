#pragma once

#include <memory>
#include <vector>

#include "liveops/core/wire_records.h"
#include "liveops/creatives/creative_model.h"

namespace Calmorren::LiveOps {

// A piggy bank's answer with its two creative models read, before their
// creatives are downloaded.
struct PiggyBankCreativeModels {
  PiggyBankModel Bank;
  std::shared_ptr<CreativeModel> PiggyIconCreativeModel;
  std::shared_ptr<CreativeModel> PiggyCreativeModel;
};

// Completes the two creative models from the piggy bank, in place.
class IPiggyBankModelCompiler {
 public:
  virtual ~IPiggyBankModelCompiler() = default;
  virtual void CompilePiggyBankModel(PiggyBankCreativeModels& model) const = 0;
};

class CompositePiggyBankModelCompiler : public IPiggyBankModelCompiler {
 public:
  explicit CompositePiggyBankModelCompiler(std::vector<std::shared_ptr<const IPiggyBankModelCompiler>> compilers)
      : piggyBankModelCompilers_(std::move(compilers)) {}
  void CompilePiggyBankModel(PiggyBankCreativeModels& model) const override {
    for (const auto& compiler : piggyBankModelCompilers_) compiler->CompilePiggyBankModel(model);
  }

 private:
  std::vector<std::shared_ptr<const IPiggyBankModelCompiler>> piggyBankModelCompilers_;
};

// Both models take the piggy bank's id.
class IdPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
 public:
  void CompilePiggyBankModel(PiggyBankCreativeModels& model) const override;
};

// Both models take the piggy bank's configuration reference.
class ConfigRefPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
 public:
  void CompilePiggyBankModel(PiggyBankCreativeModels& model) const override;
};

// Each piggy-bank container entry of the icon's and then the popup's
// layout becomes, in its place, an entry with the bank's opt-in beside its
// amounts, which the piggy-bank container element binds to.
class OptInPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
 public:
  void CompilePiggyBankModel(PiggyBankCreativeModels& model) const override;
};

// Id, configuration reference, then opt-in.
class LiveOpsPiggyBankModelCompiler final : public CompositePiggyBankModelCompiler {
 public:
  LiveOpsPiggyBankModelCompiler();
};

}  // namespace Calmorren::LiveOps
