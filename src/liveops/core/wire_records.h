/*
 * Maps the live-ops requests and replies to C++ records, each pairing its members with their JSON
 * keys through GLIMO_JSON_RECORD. Requests share the app fields of one base struct, and two types
 * have hand-written codecs where the macro does not fit. Optional members let readers tell a
 * missing value from an empty one. The endpoint paths at the end go with these bodies.
 */
#pragma once

// The JSON bodies of the live-ops server. Replies ignore members they do
// not list and keep defaults for missing ones; requests are written with
// absent members as null. Creatives and lasting creatives are kept as the
// JSON the server sent, for the modules that read them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"
#include "liveops/api/events/event_models.h"
#include "liveops/api/events/i_open_chest_module.h"
#include "liveops/api/item_content.h"
#include "liveops/api/payload_text.h"
#include "liveops/api/shop_catalog.h"
#include "liveops/core/wire_enums.h"

namespace Calmorren::LiveOps {

using Serialization::Json;

// Has no JSON record of its own: each derived request must list these three members itself, or
// they are not written.
struct BaseLiveOpsRequest {
  std::optional<std::string> appId;
  std::optional<std::string> installId;
  std::optional<std::string> appVersion;
};

// The common body of the init, campaigns, catalogue, events and piggy-bank
// requests.
struct LiveOpsRequest : BaseLiveOpsRequest {
  struct Attribute {
    // The value sits one level down, as in {"key": "level", "arguments": {"value": 5}}; Json lets
    // it be of any JSON type.
    struct AttributeArguments {
      Json Value;
      GLIMO_JSON_RECORD(AttributeArguments, GLIMO_JSON_NAMED(Value, "value"))
    };
    std::string Key;
    AttributeArguments Arguments;
    GLIMO_JSON_RECORD(Attribute, GLIMO_JSON_NAMED(Key, "key"), GLIMO_JSON_NAMED(Arguments, "arguments"))
  };
  // Also the element of the saved trigger queue.
  struct Trigger {
    std::string Key;
    std::optional<Json> Arguments;  // an object, or absent
    // Compares both members, so a trigger with absent arguments differs from one with {}.
    bool operator==(const Trigger&) const = default;
    GLIMO_JSON_RECORD(Trigger, GLIMO_JSON_NAMED(Key, "key"), GLIMO_JSON_NAMED(Arguments, "arguments"))
  };

  Platform platform = Platform::Android;
  std::optional<std::string> LiveOpsVersion;
  std::optional<std::string> UtcOffset;
  std::optional<std::string> Idfv;
  // An absent list is written as null and an empty one as [], so the two look different to the
  // server.
  std::optional<std::vector<Attribute>> Attributes;
  std::optional<std::vector<Trigger>> Triggers;

  // The keys are the contract with the server and need not match the member names: LiveOpsVersion
  // travels as "sdk_version". A member added to the struct is not sent until it is listed here.
  GLIMO_JSON_RECORD(LiveOpsRequest, GLIMO_JSON_NAMED(appId, "app_id"), GLIMO_JSON_NAMED(installId, "install_id"),
                    GLIMO_JSON_NAMED(appVersion, "app_version"), GLIMO_JSON_NAMED(platform, "platform"),
                    GLIMO_JSON_NAMED(LiveOpsVersion, "sdk_version"), GLIMO_JSON_NAMED(UtcOffset, "utc_offset"),
                    GLIMO_JSON_NAMED(Idfv, "idfv"), GLIMO_JSON_NAMED(Attributes, "attributes"),
                    GLIMO_JSON_NAMED(Triggers, "triggers"))
};

// The common request plus the chests to open.
struct OpenChestRequest : LiveOpsRequest {
  // Not covered by the record inherited from LiveOpsRequest; the JsonCodec specialisation below
  // adds it as "chests".
  std::vector<ChestRequestModel> Chests;
};

// Shared start of the records below, so that the inherited app fields get the same keys in each.
// It is undefined again after the last of them, to keep it out of including files.
#define GLIMO_LIVEOPS_BASE_FIELDS                                               \
  GLIMO_JSON_NAMED(appId, "app_id"), GLIMO_JSON_NAMED(installId, "install_id"), \
      GLIMO_JSON_NAMED(appVersion, "app_version")

struct VerifyIntentRequest : BaseLiveOpsRequest {
  std::optional<std::string> intentJwt;
  std::optional<std::string> configRef;
  GLIMO_JSON_RECORD(VerifyIntentRequest, GLIMO_LIVEOPS_BASE_FIELDS, GLIMO_JSON_NAMED(intentJwt, "intent_jwt"),
                    GLIMO_JSON_NAMED(configRef, "config_ref"))
};
struct VerifyReceiptRequest : BaseLiveOpsRequest {
  std::optional<std::string> receipt;
  GLIMO_JSON_RECORD(VerifyReceiptRequest, GLIMO_LIVEOPS_BASE_FIELDS, GLIMO_JSON_NAMED(receipt, "receipt"))
};
struct RevokeStoreProductRequest : BaseLiveOpsRequest {
  std::optional<std::string> storeProductId;
  GLIMO_JSON_RECORD(RevokeStoreProductRequest, GLIMO_LIVEOPS_BASE_FIELDS,
                    GLIMO_JSON_NAMED(storeProductId, "store_product_id"))
};
struct RestoreNonConsumablesRequest : BaseLiveOpsRequest {
  std::optional<std::string> receipt;
  GLIMO_JSON_RECORD(RestoreNonConsumablesRequest, GLIMO_LIVEOPS_BASE_FIELDS, GLIMO_JSON_NAMED(receipt, "receipt"))
};
struct ConsumeRequest : BaseLiveOpsRequest {
  // Holds userRewardId values of UserReward, hence 64 bits. Unlike the optional members, an empty
  // list is written as [] and not as null.
  std::vector<std::int64_t> UserRewardIds;
  GLIMO_JSON_RECORD(ConsumeRequest, GLIMO_LIVEOPS_BASE_FIELDS, GLIMO_JSON_NAMED(UserRewardIds, "user_reward_ids"))
};

#undef GLIMO_LIVEOPS_BASE_FIELDS

// Stands for a body without members; its codec below writes {} and reads anything.
struct EmptyBody {};

}  // namespace Calmorren::LiveOps

namespace Calmorren::Serialization {
// Needed because the inherited record knows only the members of LiveOpsRequest, so the chests
// would be dropped. It has only Write: this type is sent, not read.
template <>
struct JsonCodec<LiveOps::OpenChestRequest> {
  static Json Write(const LiveOps::OpenChestRequest& request, NullValueHandling nulls) {
    // The cast picks the codec of the base type. Without it ToJson would come back to this Write
    // and recurse without end.
    Json json = ToJson(static_cast<const LiveOps::LiveOpsRequest&>(request), nulls);
    json["chests"] = ToJson(request.Chests, nulls);
    return json;
  }
};
template <>
struct JsonCodec<LiveOps::EmptyBody> {
  // Gives an empty object, not null, so the body is still valid JSON of the object kind.
  static Json Write(const LiveOps::EmptyBody&, NullValueHandling) { return Json::object(); }
  // Ignores its input, so no content of such a body can make the reading fail.
  static void Read(const Json&, LiveOps::EmptyBody&) {}
};
}  // namespace Calmorren::Serialization

namespace Calmorren::LiveOps {

// With its members missing, a reward reads as id 0 with status and source None, so a reader can
// recognise an incomplete entry by these values.
struct UserReward {
  std::int64_t userRewardId = 0;
  UserRewardStatus status = UserRewardStatus::None;
  UserRewardSource source = UserRewardSource::None;
  std::optional<std::vector<CachedItemContent>> content;
  GLIMO_JSON_RECORD(UserReward, GLIMO_JSON_NAMED(userRewardId, "user_reward_id"), GLIMO_JSON_NAMED(status, "status"),
                    GLIMO_JSON_NAMED(source, "source"), GLIMO_JSON_NAMED(content, "content"))
};

// Wraps the list in an object, as in {"store_ids": ["a", "b"]}; a missing list stays distinct from
// an empty one.
struct NonConsumableCollection {
  std::optional<std::vector<std::string>> storeIds;
  GLIMO_JSON_RECORD(NonConsumableCollection, GLIMO_JSON_NAMED(storeIds, "store_ids"))
};

// The catalogue reply.
struct LiveOpsResponse {
  // Travels as "catalog", the same key the init reply uses, so both replies give a Shop in the
  // same form.
  std::optional<Shop> shop;
  GLIMO_JSON_RECORD(LiveOpsResponse, GLIMO_JSON_NAMED(shop, "catalog"))
};

// Brings in one reply what the catalogue and campaigns replies carry separately, plus events,
// rewards and non-consumables. The two event members are not optional: when their keys are missing
// they stay default-constructed, and a reader cannot tell that from an absent section.
struct InitResponse {
  std::optional<Shop> shop;
  EventModels eventModels;
  std::optional<std::vector<UserReward>> unconsumedRewards;
  OnboardingEventModels onboardingEvents;
  std::optional<std::vector<Json>> creativeModels;
  std::optional<std::vector<Json>> lastingCreativeModels;
  std::optional<NonConsumableCollection> nonConsumables;
  GLIMO_JSON_RECORD(InitResponse, GLIMO_JSON_NAMED(shop, "catalog"), GLIMO_JSON_NAMED(eventModels, "events"),
                    GLIMO_JSON_NAMED(unconsumedRewards, "unconsumed_rewards"),
                    GLIMO_JSON_NAMED(onboardingEvents, "onboarding_events"),
                    GLIMO_JSON_NAMED(creativeModels, "creatives"),
                    GLIMO_JSON_NAMED(lastingCreativeModels, "lasting_creatives"),
                    GLIMO_JSON_NAMED(nonConsumables, "non_consumables"))
};

// Uses the same two keys as the creatives in InitResponse. Either list may be absent or empty, so
// check for both before use, as CampaignCreativesReceivedTriggerDistributor does.
struct LiveOpsCampaignsResponse {
  std::optional<std::vector<Json>> CreativeModels;
  std::optional<std::vector<Json>> LastingCreativeModels;
  GLIMO_JSON_RECORD(LiveOpsCampaignsResponse, GLIMO_JSON_NAMED(CreativeModels, "creatives"),
                    GLIMO_JSON_NAMED(LastingCreativeModels, "lasting_creatives"))
};

struct PiggyBankOptIn {
  bool required = false;
  bool optedIn = false;
  GLIMO_JSON_RECORD(PiggyBankOptIn, GLIMO_JSON_NAMED(required, "required"), GLIMO_JSON_NAMED(optedIn, "opted_in"))
};
struct PiggyBankModel {
  std::int32_t Id = 0;
  std::optional<std::string> ConfigRef;
  // Absent when the server sends no "opt_in", which differs from an object whose two flags are
  // false.
  std::optional<PiggyBankOptIn> OptIn;
  // The creatives keep their raw JSON under the short keys "piggy" and "icon"; either may be
  // missing.
  std::optional<Json> PiggyCreativeModel;
  std::optional<Json> PiggyIconCreativeModel;
  GLIMO_JSON_RECORD(PiggyBankModel, GLIMO_JSON_NAMED(Id, "id"), GLIMO_JSON_NAMED(ConfigRef, "config_ref"),
                    GLIMO_JSON_NAMED(OptIn, "opt_in"), GLIMO_JSON_NAMED(PiggyCreativeModel, "piggy"),
                    GLIMO_JSON_NAMED(PiggyIconCreativeModel, "icon"))
};
struct PiggyBankResponse {
  std::optional<PiggyBankModel> piggyBank;
  GLIMO_JSON_RECORD(PiggyBankResponse, GLIMO_JSON_NAMED(piggyBank, "piggy_bank"))
};

// The receipt-check and restore 2xx bodies.
struct VerifyReceiptResponse {
  // A reply that leaves this out counts as not sandbox.
  bool sandbox = false;
  std::optional<std::vector<UserReward>> rewards;
  GLIMO_JSON_RECORD(VerifyReceiptResponse, GLIMO_JSON_NAMED(sandbox, "sandbox"), GLIMO_JSON_NAMED(rewards, "rewards"))
};
using RestoreNonConsumablesResponse = VerifyReceiptResponse;

// A body whose content is not read: the 2xx body of intent verification,
// revoke and consume, and the error body of the common requests.
using SuccessfulResponse = EmptyBody;
using ErrorResponse = EmptyBody;

// One shape for error bodies whose code is either an enum, read by its name, or a plain number.
// {"code": "NoDeviceWithToken"} suits ConsumeErrorResponse, while the receipt errors expect a
// number there.
template <class Code>
struct CodedErrorResponse {
  std::optional<std::string> message;
  // Value-initialised, so a body without a code gives 0, which is ConsumeResult::None for consume
  // errors.
  Code code{};
  GLIMO_JSON_RECORD(CodedErrorResponse, GLIMO_JSON_NAMED(message, "message"), GLIMO_JSON_NAMED(code, "code"))
};
using VerifyIntentErrorResponse = CodedErrorResponse<IntentVerificationResult>;
using ConsumeErrorResponse = CodedErrorResponse<ConsumeResult>;
using VerifyReceiptErrorResponse = CodedErrorResponse<std::int64_t>;
using RestoreNonConsumablesErrorResponse = CodedErrorResponse<std::int64_t>;

namespace Paths {
// Paths start at the root and hold no host. The version is part of each one: opening chests uses
// v2 while the others use v3, so they cannot share one prefix.
inline constexpr const char* kInit = "/api/v3/init";
inline constexpr const char* kCampaigns = "/api/v3/campaigns";
inline constexpr const char* kCatalog = "/api/v3/catalog";
inline constexpr const char* kEventsCurrent = "/api/v3/events/current";
inline constexpr const char* kOpenChests = "/api/v2/events/open_chests";
inline constexpr const char* kPiggyBanksCurrent = "/api/v3/piggy_banks/current";
}  // namespace Paths

// A creative's "id" (none when it has no whole-number id).
std::optional<std::int32_t> CreativeIdOf(const Json& creative);

}  // namespace Calmorren::LiveOps
