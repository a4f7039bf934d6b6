/*
 * Defines the enums used in live-ops bodies and ties their values to the texts that stand for them
 * in JSON. The name tables sit beside the enums, while the codec specialisations at the end route
 * four of the enums through FallbackEnumCodec. Platform has a name table but no such
 * specialisation.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json_codec.h"
#include "liveops/api/intent_verification_result.h"
#include "liveops/api/fallback_enum_codec.h"

namespace Calmorren::LiveOps {

enum class Platform : std::int32_t { Android = 0, Ios = 1, Other = 2 };
GLIMO_JSON_ENUM_NAMES(Platform, {Platform::Android, "android"}, {Platform::Ios, "ios"}, {Platform::Other, "other"})

enum class UserRewardStatus : std::int32_t { None = 0, Unconsumed = 1, Consumed = 2 };
// None is left out of the table, so it has no JSON text of its own; it is the value a record holds
// before a status is read.
GLIMO_JSON_ENUM_NAMES(UserRewardStatus, {UserRewardStatus::Unconsumed, "unconsumed"},
                      {UserRewardStatus::Consumed, "consumed"})

enum class UserRewardSource : std::int32_t { None = 0, Purchase = 1, Manual = 2 };
GLIMO_JSON_ENUM_NAMES(UserRewardSource, {UserRewardSource::Purchase, "purchase"}, {UserRewardSource::Manual, "manual"})

enum class ConsumeResult : std::int32_t { None = 0, Success = 1, NoDeviceWithToken = 2020 };
// Here None does have a text. The JSON carries the names, so the number 2020 matters only inside
// the program.
GLIMO_JSON_ENUM_NAMES(ConsumeResult, {ConsumeResult::None, "None"}, {ConsumeResult::Success, "Success"},
                      {ConsumeResult::NoDeviceWithToken, "NoDeviceWithToken"})

GLIMO_JSON_ENUM_NAMES(IntentVerificationResult, {IntentVerificationResult::None, "None"},
                      {IntentVerificationResult::Success, "Success"},
                      {IntentVerificationResult::InvalidProduct, "InvalidProduct"},
                      {IntentVerificationResult::DuplicateIntent, "DuplicateIntent"},
                      {IntentVerificationResult::NoPurchaseIntent, "NoPurchaseIntent"},
                      {IntentVerificationResult::FakeIntent, "FakeIntent"})

}  // namespace Calmorren::LiveOps

namespace Calmorren::Serialization {
// These specialisations must be seen before the first use of the codec for their enum, so a header
// whose records hold one of them has to include this one.
template <>
struct JsonCodec<LiveOps::UserRewardStatus> : LiveOps::FallbackEnumCodec<LiveOps::UserRewardStatus> {};
template <>
struct JsonCodec<LiveOps::UserRewardSource> : LiveOps::FallbackEnumCodec<LiveOps::UserRewardSource> {};
template <>
struct JsonCodec<LiveOps::ConsumeResult> : LiveOps::FallbackEnumCodec<LiveOps::ConsumeResult> {};
template <>
struct JsonCodec<LiveOps::IntentVerificationResult> : LiveOps::FallbackEnumCodec<LiveOps::IntentVerificationResult> {};
}  // namespace Calmorren::Serialization
