/*
 * Exercises asset bundles from packed bytes to a download served from disk. Most tests start from
 * the three-entry bundle that SampleBundle packs, then open it, damage it, hash it, store it or
 * publish it on a test backend. Format tests patch single bytes at known offsets and expect
 * AssetBundleFormatError. Cache tests key a file by bundle name plus content hash, and the web
 * request tests tie both together: a download is checked against the key's hash, cached, and read
 * from the cache the next time. The template tests build object trees from JSON records like the
 * one packed here.
 */
#include "engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "backend/test_backend.h"
#include "engine/assets/asset_bundle_cache.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/asset_bundle_web_request.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "support/claimed_png.h"

namespace engine {
namespace {

// Colours one pixel, so that a test can tell a decoded picture from a blank one: red comes back as
// 250. The encoded bytes are copied into a string because Pack takes entry contents as strings.
std::string PngOf(int width, int height) {
  Texture2D texture(width, height);
  texture.SetPixel(0, 0, Color32{250, 204, 21, 255});
  const auto png = texture.EncodeToPNG();
  return {png.begin(), png.end()};
}

// One entry of each kind the tests load. The order matters: "title" comes first, so the byte
// offsets in MalformedFilesAreRefused hit its record, and Names() is expected to return this same
// order.
std::string SampleBundle() {
  return AssetBundle::Pack({{"title", AssetBundle::Kind::Text, "Coins!"},
                            {"coin", AssetBundle::Kind::Picture, PngOf(4, 2)},
                            {"popup", AssetBundle::Kind::ObjectTemplate, R"({"name": "Popup"})"}});
}

TEST(AssetBundleTest, PackedEntriesReadBackByNameAndKind) {
  const auto bundle = AssetBundle::Open(SampleBundle());
  EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"title", "coin", "popup"}));
  EXPECT_EQ(bundle->LoadText("title"), "Coins!");
  const auto texture = bundle->LoadTexture("coin");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->GetPixel(0, 0).r, 250);
  // The template takes the entry's name, "popup", and not the "Popup" inside the record, which
  // becomes the name of the object it builds.
  EXPECT_EQ(bundle->LoadTemplate("popup")->name(), "popup");
  // Another kind under that name, or no such name: nothing.
  EXPECT_FALSE(bundle->LoadText("coin"));
  // A wrong kind and a missing name give the same null result, so callers need no exception
  // handling for a lookup that fails.
  EXPECT_EQ(bundle->LoadTexture("title"), nullptr);
  EXPECT_EQ(bundle->LoadTemplate("missing"), nullptr);
}

// A small file can claim a picture of gigabytes: its header is read first.
TEST(AssetBundleTest, PicturesClaimingMoreThanTheBoundAreRefusedBeforeDecoding) {
  // The two narrow pictures pin the bound on each axis while staying tiny: a height of kMax + 1 is
  // refused and a width of exactly kMax loads. The bound is therefore inclusive.
  constexpr int kMax = AssetBundle::kMaxPictureSide;
  const auto bundle = AssetBundle::Open(AssetBundle::Pack({
      {"huge", AssetBundle::Kind::Picture, test_support::BlackPng(8192, 8192)},
      {"tall", AssetBundle::Kind::Picture, test_support::BlackPng(1, kMax + 1)},
      {"edge", AssetBundle::Kind::Picture, test_support::BlackPng(kMax, 1)},
  }));
  EXPECT_EQ(bundle->LoadTexture("huge"), nullptr);
  EXPECT_EQ(bundle->LoadTexture("tall"), nullptr);
  const auto edge = bundle->LoadTexture("edge");
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->width(), kMax);
}

TEST(AssetBundleTest, MalformedFilesAreRefused) {
  const std::string good = SampleBundle();
  // Each case works on its own copy of the good file with one byte replaced, so the refusal can be
  // traced to that byte.
  auto with = [&](std::size_t at, char byte) {
    std::string bytes = good;
    bytes[at] = byte;
    return bytes;
  };
  // The header takes 16 bytes, with the version at 8 and the count from 12. An entry record
  // follows: kind at +0, a reserved byte at +1, a two-byte name length at +2, a four-byte size at
  // +4 and the name at +8. Numbers are stored low byte first, so 0x7F at byte 13 turns the count 3
  // into 0x7F03, or 32515 entries. In the same way 0x7F at +3 makes the name length 5 into 0x7F05,
  // and 0x10 at +7 makes the size 6 into 0x10000006.
  const std::size_t firstEntry = 16;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header cut short", good.substr(0, 10)},
      {"other magic", with(0, 'X')},
      {"other version", with(8, 2)},
      {"count the file cannot hold", with(13, 0x7F)},
      {"unknown kind", with(firstEntry, 9)},
      {"reserved byte set", with(firstEntry + 1, 1)},
      {"name runs past the end", with(firstEntry + 3, 0x7F)},
      {"empty name", with(firstEntry + 2, 0)},
      {"entry larger than the file", with(firstEntry + 7, 0x10)},
      {"bytes after the last entry", good + "x"},
      {"last entry cut short", good.substr(0, good.size() - 1)},
  };
  // The exact exception type is part of the contract: damaged input must not surface as a standard
  // library range or allocation error. The streamed text names the case that failed.
  for (const auto& c : cases) EXPECT_THROW(AssetBundle::Open(c.bytes), AssetBundleFormatError) << c.what;

  // Pack refuses duplicates itself, so the file is packed with two different names and patched
  // afterwards.
  std::string duplicate =
      AssetBundle::Pack({{"ab", AssetBundle::Kind::Text, "1"}, {"ac", AssetBundle::Kind::Text, "2"}});
  // Skips the first record (8) and its name (2), then the second record (8) and the first letter
  // of its name (1), which gives byte 35. The contents do not get in the way, since they follow
  // the whole table.
  duplicate[firstEntry + 8 + 2 + 8 + 1] = 'b';  // the second name becomes "ab"
  EXPECT_THROW(AssetBundle::Open(duplicate), AssetBundleFormatError);
}

// The table's bounds to the byte: a table that ends exactly with the file
// opens, one that runs a single byte past it is refused as a format error
// (and as nothing else), in the last name and in the last size field.
TEST(AssetBundleTest, TheTableEndsWithinTheFileToTheByte) {
  using enum AssetBundle::Kind;
  // Writes the length as two bytes, low byte first: 256 becomes 0x00 then 0x01. The string is
  // taken by value, so the bundle passed in stays as it was for the other cases.
  const auto withNameLength = [](std::string bytes, std::size_t entry, std::size_t length) {
    bytes[entry + 2] = static_cast<char>(length & 0xFF);
    bytes[entry + 3] = static_cast<char>(length >> 8);
    return bytes;
  };
  const std::size_t lastEntry = 16 + 8 + 5;  // after the header and the entry named "first"
  // Empty entries: the file ends with the last name.
  const std::string endsWithName = AssetBundle::Pack({{"first", Text, ""}, {"last", Text, ""}});
  // Ends right after the last record's size field, at byte 29 + 8 = 37. Dropping one more byte
  // below leaves that field a byte short.
  const std::string endsWithSize = endsWithName.substr(0, lastEntry + 8);
  // The contents "1" and "22" add three bytes after the last name. A name length of 4 + 3 would
  // still end with the file, so 4 + 3 + 1 is the smallest length that runs past it.
  const std::string withBytes = AssetBundle::Pack({{"first", Text, "1"}, {"last", Text, "22"}});
  const std::string longestName = AssetBundle::Pack({{std::string(255, 'n'), Text, ""}});

  const auto opened = AssetBundle::Open(endsWithName);
  EXPECT_EQ(opened->Names(), (std::vector<std::string>{"first", "last"}));
  // An empty text entry must read back as an empty string, which differs from the empty result for
  // a missing name.
  EXPECT_EQ(opened->LoadText("last"), "");
  // Nine bytes of table per entry, the least the count check allows.
  EXPECT_EQ(AssetBundle::Open(AssetBundle::Pack({{"a", Text, ""}, {"b", Text, ""}, {"c", Text, ""}}))->Names().size(),
            3u);
  EXPECT_EQ(AssetBundle::Open(longestName)->Names()[0].size(), 255u);

  // In the last case the extra "n" supplies the 256th byte of the name. The name then fits in the
  // file, and the length limit is the one rule left to refuse it.
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"last name one byte short", endsWithName.substr(0, endsWithName.size() - 1)},
      {"last name one byte past the entries' bytes", withNameLength(withBytes, lastEntry, 4 + 3 + 1)},
      {"last size field one byte short", endsWithSize.substr(0, endsWithSize.size() - 1)},
      {"name one byte longer than 255", withNameLength(longestName, 16, 256) + "n"},
  };
  for (const auto& c : refused) EXPECT_THROW(AssetBundle::Open(c.bytes), AssetBundleFormatError) << c.what;
}

// Keeps writer and reader in step: empty, repeated and 256-byte names are refused by Open in the
// tests above, so Pack must not produce them. Here the mistake is the caller's, hence
// invalid_argument instead of a format error.
TEST(AssetBundleTest, PackRefusesNamesOpenWouldRefuse) {
  EXPECT_THROW(AssetBundle::Pack({{"", AssetBundle::Kind::Text, "x"}}), std::invalid_argument);
  EXPECT_THROW(AssetBundle::Pack({{"a", AssetBundle::Kind::Text, "x"}, {"a", AssetBundle::Kind::Text, "y"}}),
               std::invalid_argument);
  EXPECT_THROW(AssetBundle::Pack({{std::string(256, 'n'), AssetBundle::Kind::Text, "x"}}), std::invalid_argument);
}

TEST(Hash128Test, TextRoundTripAndRefusals) {
  const Hash128 hash = Hash128::Of("bundle bytes");
  // Two hex digits for each of the 16 bytes.
  EXPECT_EQ(hash.ToString().size(), 32u);
  EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
  std::string upper = hash.ToString();
  // The cast to unsigned char is needed because toupper has undefined behaviour for negative char
  // values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(Hash128::Parse(upper), hash);
  // Covers no digits, too few digits, 32 characters ending in a letter that is no hex digit, and
  // 33 valid digits. Parse must match the whole text, not a prefix of it.
  for (const char* bad : {"", "00", "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef0"})
    EXPECT_FALSE(Hash128::Parse(bad)) << bad;
  // A default hash counts as unset, which lets callers tell "no hash" from a computed one.
  EXPECT_FALSE(Hash128().isValid());
  EXPECT_TRUE(hash.isValid());
}

// A manifest is itself packed as a bundle, with its JSON in a text entry named kManifestEntry. The
// round trip keeps the order of the bundles, and an unknown name gives an empty result.
TEST(AssetBundleManifestTest, NamesBundlesWithTheirHashes) {
  const Hash128 hash = Hash128::Of(SampleBundle());
  const AssetBundleManifest written({{"win_offer", hash}, {"spare", Hash128::Of("x")}});
  const auto read = AssetBundleManifest::Read(*AssetBundle::Open(written.Pack()));
  EXPECT_EQ(read.GetAllAssetBundles(), (std::vector<std::string>{"win_offer", "spare"}));
  EXPECT_EQ(read.GetAssetBundleHash("win_offer"), hash);
  EXPECT_FALSE(read.GetAssetBundleHash("other"));

  // The outer file is well formed in each case, so the failure has to come from the JSON: a wrong
  // root, a wrong type for the list, a missing hash, an unreadable hash, and text that does not
  // parse. All are reported as the same format error.
  for (const char* text : {"[]", R"({"bundles": {}})", R"({"bundles": [{"name": "a"}]})",
                           R"({"bundles": [{"name": "a", "hash": "xyz"}]})", "not json"}) {
    const auto bundle = AssetBundle::Open(
        AssetBundle::Pack({{std::string(AssetBundleManifest::kManifestEntry), AssetBundle::Kind::Text, text}}));
    EXPECT_THROW(AssetBundleManifest::Read(*bundle), AssetBundleFormatError) << text;
  }
  // A valid bundle that lacks the manifest entry is refused too.
  EXPECT_THROW(AssetBundleManifest::Read(*AssetBundle::Open(SampleBundle())), AssetBundleFormatError);
}

// Member order matters here. The cache path is built from folder_ and the hash from bytes_, so
// each must be declared after what it uses, and the cache is destroyed before its folder goes
// away.
class AssetBundleCacheTest : public ::testing::Test {
 protected:
  LogCapture log_;
  testing::ScopedDataFolder folder_;
  AssetBundleCache cache_{folder_.path() / "bundles"};
  std::string bytes_ = SampleBundle();
  Hash128 hash_ = Hash128::Of(bytes_);
};

TEST_F(AssetBundleCacheTest, StoresOnlyContentThatMatchesItsHash) {
  // The caller's hash is checked against the bytes before anything is kept, so a failed Store
  // leaves no entry under that key.
  EXPECT_FALSE(cache_.Store("win_offer", Hash128::Of("other"), bytes_));
  EXPECT_FALSE(cache_.IsCached("win_offer", Hash128::Of("other")));
  ASSERT_TRUE(cache_.Store("win_offer", hash_, bytes_));
  EXPECT_EQ(cache_.Load("win_offer", hash_)->Names().size(), 3u);
  // Name and hash must both match: right name with wrong hash, and right hash with wrong name, are
  // both misses.
  EXPECT_EQ(cache_.Load("win_offer", Hash128::Of("other")), nullptr);
  EXPECT_EQ(cache_.Load("other_name", hash_), nullptr);
}

TEST_F(AssetBundleCacheTest, ChangedCachedFileIsRefusedAndDeleted) {
  ASSERT_TRUE(cache_.Store("win_offer", hash_, bytes_));
  const auto path = cache_.PathOf("win_offer", hash_);
  std::string changed = bytes_;
  // Flips one bit in the middle and keeps the length, so a check of the file size alone would not
  // notice it. Writing straight to the path goes around Store and its hash check.
  changed[changed.size() / 2] ^= 0x20;
  WriteFileAtomically(path, changed);

  EXPECT_EQ(cache_.Load("win_offer", hash_), nullptr);
  // Deleting the bad file turns the next lookup into a plain miss, so the bundle can be fetched
  // again.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(log_.Contains("Cached asset bundle win_offer removed: content does not match hash"));
}

TEST_F(AssetBundleCacheTest, NewVersionOfANameReplacesTheOldAndNamesNeverBecomePaths) {
  ASSERT_TRUE(cache_.Store("../../escape", hash_, bytes_));
  // A name with parent steps still gives a file directly inside the cache folder.
  EXPECT_EQ(cache_.PathOf("../../escape", hash_).parent_path(), cache_.folder());
  const std::string other = AssetBundle::Pack({{"title", AssetBundle::Kind::Text, "v2"}});
  ASSERT_TRUE(cache_.Store("../../escape", Hash128::Of(other), other));
  ASSERT_TRUE(cache_.Store("kept", hash_, bytes_));
  // Storing a second hash under one name drops the first. The same content under "kept" is
  // untouched, because replacement goes by name and not by hash.
  EXPECT_FALSE(cache_.IsCached("../../escape", hash_));
  EXPECT_TRUE(cache_.IsCached("../../escape", Hash128::Of(other)));
  EXPECT_TRUE(cache_.IsCached("kept", hash_));
  std::size_t files = 0;
  // Each regular file adds one. Two remain: the newer version of the first name, and "kept".
  for (const auto& entry : std::filesystem::directory_iterator(cache_.folder())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);
}

TEST_F(AssetBundleCacheTest, PruningKeepsOnlyTheNamedBundles) {
  const std::string other = AssetBundle::Pack({{"title", AssetBundle::Kind::Text, "v2"}});
  ASSERT_TRUE(cache_.Store("kept", hash_, bytes_));
  ASSERT_TRUE(cache_.Store("dropped", hash_, bytes_));
  ASSERT_TRUE(cache_.Store("kept_too", Hash128::Of(other), other));
  WriteFileAtomically(cache_.folder() / "notes.txt", "not a bundle");

  // A kept name under another hash is no kept bundle.
  EXPECT_EQ(cache_.RemoveAllExcept({{"kept", hash_}, {"kept_too", Hash128::Of(other)}, {"kept_too", hash_}}), 1u);
  EXPECT_TRUE(cache_.IsCached("kept", hash_));
  EXPECT_TRUE(cache_.IsCached("kept_too", Hash128::Of(other)));
  EXPECT_FALSE(cache_.IsCached("dropped", hash_));
  // Files the cache did not write survive pruning, even with an empty keep list, whose count below
  // covers just the two bundles left.
  EXPECT_TRUE(std::filesystem::exists(cache_.folder() / "notes.txt"));
  EXPECT_EQ(cache_.RemoveAllExcept({}), 2u);
  // A folder that does not exist counts as an empty cache and raises no error.
  EXPECT_EQ(AssetBundleCache(folder_.path() / "missing").RemoveAllExcept({}), 0u);
}

TEST(ObjectTemplateTest, BuildsTheTreeWithRegisteredComponents) {
  LogCapture log;
  PlayerLoop loop;
  struct Tag : ComponentBase<Tag> {
    std::string label;
  };
  // Ties the type string in the record to code that adds the component and reads its own fields. A
  // record without a label falls back to an empty string.
  ComponentTypes::Register("Test.Tag", [](GameObject& object, const nlohmann::json& record) {
    object.AddComponent<Tag>().label = record.value("label", "");
  });
  const auto popup =
      ObjectTemplate::Read("popup", R"({"name": "Popup", "components": [{"type": "Test.Tag", "label": "root"}],
      "children": [{"name": "Title", "active": false, "components": [{"type": "Test.Tag", "label": "title"}]}]})");
  GameObject* root = popup->Instantiate();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Popup");
  EXPECT_EQ(root->GetComponent<Tag>()->label, "root");
  // Passing true includes inactive objects. Without it the inactive "Title" child would be left
  // out and the count would not be 2.
  const auto tags = root->GetComponentsInChildren<Tag>(true);
  ASSERT_EQ(tags.size(), 2u);
  EXPECT_EQ(tags[1]->label, "title");
  EXPECT_FALSE(tags[1]->gameObject().activeSelf());

  // Read accepts an unregistered component type, because types are looked up when the tree is
  // built.
  const auto unknown = ObjectTemplate::Read(
      "bad", R"({"name": "Bad", "children": [{"name": "Child", "components": [{"type": "Test.Unknown"}]}]})");
  // The popup from above still exists, so the count is compared with its earlier value, not with
  // zero. The unknown type sits on a child, which means the parent built before the failure has to
  // be removed again.
  const std::size_t before = GameObject::FindObjectsByType<Transform>(true).size();
  EXPECT_THROW(unknown->Instantiate(), std::invalid_argument);
  EXPECT_EQ(GameObject::FindObjectsByType<Transform>(true).size(), before);
}

TEST(ObjectTemplateTest, RefusesRecordsThatAreNoTree) {
  std::string deep = R"({"name": "n"})";
  // Wraps the single node kMaxDepth times, giving kMaxDepth + 1 levels, one more than allowed.
  for (int i = 0; i < ObjectTemplate::kMaxDepth; ++i) deep = R"({"name": "n", "children": [)" + deep + "]}";
  // The cases are a root that is no object, a missing name, a component without a type, a number
  // where a boolean belongs, cut-off JSON, and the tree that is too deep. The message is cut to 40
  // characters because that last text is long.
  for (const std::string& text :
       {std::string("[]"), std::string(R"({"children": []})"), std::string(R"({"name": "n", "components": [{}]})"),
        std::string(R"({"name": "n", "active": 1})"), std::string("{"), deep})
    EXPECT_THROW(ObjectTemplate::Read("t", text), std::invalid_argument) << text.substr(0, 40);
}

// Runs downloads against a test backend. Each test gets its own folder and cache, so the first
// request for a bundle cannot be answered by an earlier test's file.
class AssetBundleWebRequestTest : public ::testing::Test {
 protected:
  AssetBundleDownload Run(Task<AssetBundleDownload> task) {
    // Drives the loop until the task ends, since the download needs frames to make progress.
    // EXPECT is used because the ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(glimo::backend::PumpUntil(loop_, [&] { return task.IsCompleted(); }));
    return task.Result();
  }
  std::string Url(const std::string& name) { return backend_.Url(std::string("/liveops/files/") + name); }

  LogCapture log_;
  testing::ScopedDataFolder folder_;
  PlayerLoop loop_;
  glimo::backend::TestBackend backend_;
  AssetBundleCache cache_{folder_.path() / "bundles"};
  std::string bytes_ = SampleBundle();
  AssetBundleWebRequest::CacheKey key_{"win_offer", Hash128::Of(bytes_)};
};

TEST_F(AssetBundleWebRequestTest, CachedBundleIsServedWithoutTheNetwork) {
  backend_.live_ops_files().Publish("win_offer.bundle", bytes_);
  const auto first = Run(AssetBundleWebRequest::Get(Url("win_offer.bundle"), key_, cache_, 10));
  ASSERT_EQ(first.result, WebRequestResult::Success);
  EXPECT_FALSE(first.fromCache);
  EXPECT_TRUE(cache_.IsCached(key_.name, key_.hash));

  const auto second = Run(AssetBundleWebRequest::Get(Url("win_offer.bundle"), key_, cache_, 10));
  ASSERT_EQ(second.result, WebRequestResult::Success);
  EXPECT_TRUE(second.fromCache);
  // The flag alone could be wrong, so the backend's request count confirms that the second call
  // sent nothing.
  EXPECT_EQ(backend_.HitCount("/liveops/files/win_offer.bundle"), 1u);
}

TEST_F(AssetBundleWebRequestTest, UnreadableOrMismatchedBytesAreDataProcessingErrors) {
  backend_.live_ops_files().Publish("win_offer.bundle", bytes_);
  backend_.live_ops_files().Publish("junk.bundle", "not a bundle");
  // The query makes the backend alter the bytes it sends. The transfer itself succeeds and the
  // mismatch shows up against the key's hash, so nothing is cached.
  const auto changed = Run(AssetBundleWebRequest::Get(Url("win_offer.bundle?corrupt=1"), key_, cache_, 10));
  EXPECT_EQ(changed.result, WebRequestResult::DataProcessingError);
  EXPECT_EQ(changed.bundle, nullptr);
  EXPECT_FALSE(cache_.IsCached(key_.name, key_.hash));
  // This overload has no key and so no hash to compare. The junk has to be caught when it is
  // opened as a bundle.
  EXPECT_EQ(Run(AssetBundleWebRequest::Get(Url("junk.bundle"), 10)).result, WebRequestResult::DataProcessingError);
  const auto missing = Run(AssetBundleWebRequest::Get(Url("missing.bundle"), 10));
  // An HTTP error keeps its own result and status code, and is not mixed up with bad content.
  EXPECT_EQ(missing.result, WebRequestResult::ProtocolError);
  EXPECT_EQ(missing.responseCode, 404);
}

TEST_F(AssetBundleWebRequestTest, DownloadsStopAtTheBundleSizeLimitWhateverTheDefault) {
  // The default is shared by all requests. It is restored before the checks, and no fatal
  // assertion stands in between, so a failure here does not change the limit for later tests.
  const std::uint64_t saved = WebRequest::DefaultMaxBodyBytes();
  WebRequest::SetDefaultMaxBodyBytes(0);  // no limit of its own
  // One byte over the limit, the smallest body that must be refused.
  backend_.live_ops_files().Publish("huge.bundle", std::string(AssetBundle::kMaxBytes + 1, 'x'));
  const auto huge = Run(AssetBundleWebRequest::Get(Url("huge.bundle"), 10));
  // Announced: refused before the body is read.
  const auto announced =
      Run(AssetBundleWebRequest::Get(Url("huge.bundle?announce=" + std::to_string(AssetBundle::kMaxBytes * 32)), 10));
  WebRequest::SetDefaultMaxBodyBytes(saved);
  // No retry brings a smaller one: a content error, not a network one.
  for (const auto& download : {huge, announced}) {
    EXPECT_EQ(download.result, WebRequestResult::DataProcessingError) << download.error;
    EXPECT_NE(download.error.find("Reply larger than"), std::string::npos) << download.error;
  }
}

}  // namespace
}  // namespace engine
