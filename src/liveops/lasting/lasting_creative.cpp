/*
 * Turns a JSON record into a lasting creative's model and lets the finished item report its end,
 * its closings and its expiry. Read() builds the model and its nested creative models in one pass,
 * throwing rather than returning a partial one. The item then answers from that model and from the
 * creatives set on it later.
 */
#include "liveops/lasting/lasting_creative.h"

#include <stdexcept>

#include "liveops/core/live_ops_time.h"

namespace Calmorren::LiveOps {
namespace {

// Leaves `out` at its default when JsonMember finds no member, so an entry without "variant_id"
// keeps 0.
template <class T>
void ReadMember(const Serialization::Json& json, const char* name, T& out) {
  if (const auto* member = JsonMember(json, name)) Serialization::FromJson(*member, out);
}

std::shared_ptr<CreativeModel> ReadCreative(const Serialization::Json& json, const char* name, bool required) {
  const auto* member = JsonMember(json, name);
  if (!member) {
    if (required) throw std::invalid_argument(std::string("a lasting creative needs its \"") + name + "\"");
    return nullptr;
  }
  return CreativeModel::Read(*member);
}

}  // namespace

std::shared_ptr<LastingCreativeModel> LastingCreativeModel::Read(const Serialization::Json& json) {
  if (!json.is_object()) Serialization::ThrowJsonTypeError("an object", json);
  auto model = std::make_shared<LastingCreativeModel>();
  ReadMember(json, "id", model->Id);
  ReadMember(json, "instance_id", model->InstanceId);
  ReadMember(json, "variant_id", model->VariantId);
  ReadMember(json, "config_ref", model->ConfigRef);
  // Text other than "right" or "left", or a value that is not a string, gives None instead of an
  // error.
  if (const auto* position = JsonMember(json, "lobby_position"); position && position->is_string()) {
    const auto& text = position->get_ref<const std::string&>();
    model->LobbyPosition = text == "right" ? LobbyPosition::Right
                           : text == "left" ? LobbyPosition::Left
                                            : LobbyPosition::None;
  }
  model->CreativeModel = ReadCreative(json, "creative", true);
  model->IconCreativeModel = ReadCreative(json, "icon", true);
  model->ShopCreativeModel = ReadCreative(json, "shop_creative", false);
  // Stays unset without the member; a present 0 still counts as an end.
  if (const auto* validTo = JsonMember(json, "valid_to")) {
    std::uint32_t seconds = 0;
    Serialization::FromJson(*validTo, seconds);
    model->ValidTo = seconds;
  }
  return model;
}

DateTime LastingCreative::ValidTo() const {
  return model_->ValidTo ? FromUnixSeconds(*model_->ValidTo) : DateTime();
}

// Covers only the parts set at the time of the call: creative and icon alone give two
// subscriptions, and a shop creative set later is not watched.
std::vector<engine::Subscription> LastingCreative::SubscribeClosed(std::function<void()> onClosed) {
  std::vector<engine::Subscription> subscriptions;
  for (const auto& part : {creative_, icon_, shopCreative_})
    if (part)
      subscriptions.push_back(part->Closed.Subscribe([onClosed](::Calmorren::LiveOps::Creative&) { onClosed(); }));
  return subscriptions;
}

void LastingCreative::SetExpired() {
  // Set before the event, so handlers already see IsExpired() as true.
  isExpired_ = true;
  Expired.Raise(*this);
}

std::string LastingCreative::Text() const { return "LastingCreative " + std::to_string(model_->Id); }

}  // namespace Calmorren::LiveOps
