/*
 * Spreads a lasting creative's identity over its nested creative models, so that each part can be
 * traced back to its item. Every compiler writes one field through the same helper, and the
 * composite at the end runs all four on one model.
 */
#include "liveops/lasting/lasting_creative_model_compilers.h"

namespace Calmorren::LiveOps {
namespace {

// Skips a missing shop creative. The loop copies only the pointers, so `apply` changes the models
// themselves.
template <class Apply>
void ForEachPart(const LastingCreativeModel& model, Apply apply) {
  for (const auto& part : {model.CreativeModel, model.IconCreativeModel, model.ShopCreativeModel})
    if (part) apply(*part);
}

}  // namespace

void IdLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) const {
  // CreativeIconLayoutInteractivity compares this id with the items' ids to find the one clicked.
  ForEachPart(model, [&](CreativeModel& part) { part.Id = static_cast<std::int32_t>(model.Id); });
}

void InstanceIdLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) const {
  ForEachPart(model, [&](CreativeModel& part) { part.InstanceId = model.InstanceId; });
}

void VariantIdLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) const {
  ForEachPart(model, [&](CreativeModel& part) { part.VariantId = model.VariantId; });
}

void ConfigRefLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) const {
  ForEachPart(model, [&](CreativeModel& part) { part.ConfigRef = model.ConfigRef; });
}

// Each compiler writes a different field, so none depends on another having run.
LiveOpsLastingCreativeModelCompiler::LiveOpsLastingCreativeModelCompiler()
    : CompositeLastingCreativeModelCompiler({std::make_shared<IdLastingCreativeModelCompiler>(),
                                             std::make_shared<InstanceIdLastingCreativeModelCompiler>(),
                                             std::make_shared<VariantIdLastingCreativeModelCompiler>(),
                                             std::make_shared<ConfigRefLastingCreativeModelCompiler>()}) {}

}  // namespace Calmorren::LiveOps
