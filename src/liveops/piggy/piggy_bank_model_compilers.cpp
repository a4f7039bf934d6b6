/*
 * Fills in the piggy bank's two creative models from the bank's own answer, after they are read
 * and before they are delivered. Three compilers run one after another over the same models; each
 * writes a different field, so none depends on another's result. A part that is null is passed
 * over.
 */
#include "liveops/piggy/piggy_bank_model_compilers.h"

namespace Calmorren::LiveOps {
namespace {

// The list copies the shared pointers, not the models, so what apply changes is seen by the
// caller.
template <class Apply>
void ForBoth(PiggyBankCreativeModels& model, Apply apply) {
  for (const auto& part : {model.PiggyIconCreativeModel, model.PiggyCreativeModel})
    if (part) apply(*part);
}

}  // namespace

void IdPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankCreativeModels& model) const {
  ForBoth(model, [&](CreativeModel& part) { part.Id = model.Bank.Id; });
}

// A bank without a reference overwrites the models' own one with an empty string.
void ConfigRefPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankCreativeModels& model) const {
  ForBoth(model, [&](CreativeModel& part) { part.ConfigRef = model.Bank.ConfigRef.value_or(""); });
}

void OptInPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankCreativeModels& model) const {
  const PiggyBankOptIn optIn = model.Bank.OptIn.value_or(PiggyBankOptIn{});
  ForBoth(model, [&](CreativeModel& part) {
    if (!part.Layout) return;
    for (auto& entry : *part.Layout) {
      const auto* amounts = LayoutAs<PiggyBankContainerLayoutValue>(entry.get());
      if (!amounts) continue;
      // The new entry is complete before the assignment releases the old one, which amounts still
      // points into.
      entry = std::make_shared<ElementLayout<OptInPiggyBankContainerLayoutValue>>(
          amounts->Type(), amounts->InternalName(),
          std::make_shared<OptInPiggyBankContainerLayoutValue>(
              OptInPiggyBankContainerLayoutValue{optIn, amounts->Value()}));
    }
  });
}

LiveOpsPiggyBankModelCompiler::LiveOpsPiggyBankModelCompiler()
    : CompositePiggyBankModelCompiler({std::make_shared<IdPiggyBankModelCompiler>(),
                                       std::make_shared<ConfigRefPiggyBankModelCompiler>(),
                                       std::make_shared<OptInPiggyBankModelCompiler>()}) {}

}  // namespace Calmorren::LiveOps
