/*
 * Finds an item's picture by its offer's image address, with null standing for every miss. The
 * composite asks its providers one after another, and the first picture found goes into the cache
 * and back to the caller. The server provider waits for a free download slot, polls its request
 * until it is done, and checks the PNG header before the bytes reach the decoder. The slot counter
 * is shared, so downloads still in flight can go on counting after their provider has gone.
 */
#include "shop/purchasing/shop_item_texture_providers.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/async/awaitables.h"
#include "engine/net/web_request.h"
#include "foundation/downloader/file_downloader.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Purchasing {
namespace {

using Texture = std::shared_ptr<engine::Texture2D>;

// The offer's image address; none when it is absent or empty.
std::optional<std::string> ImageUrl(const LiveOps::ShopItem& item) {
  if (!item.shopOffer || !item.shopOffer->itemProduct) return std::nullopt;
  const std::optional<std::string>& url = item.shopOffer->itemProduct->imageUrl;
  if (!url || url->empty()) return std::nullopt;
  return url;
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Needs at least four bytes, as nothing is checked here; 00 00 08 00 reads as 2048.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Holds one of the downloads that may run at once.
class DownloadSlot {
 public:
  explicit DownloadSlot(std::shared_ptr<int> active) : active_(std::move(active)) { ++*active_; }
  // Runs on every way out of the scope, an exception included, so a failed download gives its slot
  // back too.
  ~DownloadSlot() { --*active_; }
  // A copy would lower the count a second time without having raised it.
  DownloadSlot(const DownloadSlot&) = delete;
  DownloadSlot& operator=(const DownloadSlot&) = delete;

 private:
  std::shared_ptr<int> active_;
};

}  // namespace

engine::Task<Texture> CachedShopItemTextureProvider::GetShopItemTexture(LiveOps::ShopItem item,
                                                                        engine::CancellationToken /*unused*/) {
  const auto url = ImageUrl(item);
  return engine::Task<Texture>::FromResult(url ? cache_->GetShopItemTexture(*url) : nullptr);
}

ServerShopItemTextureProvider::ServerShopItemTextureProvider()
    : logger_(Logging::LoggerFactory::Default().GetLogger({})) {}

Texture ServerShopItemTextureProvider::DecodeGuarded(std::span<const std::uint8_t> bytes) {
  // The signature, then the IHDR chunk: length, type, width, height.
  constexpr std::size_t kHeaderBytes = sizeof(kPngSignature) + 16;
  // The size test has to come first: the comparison and all header reads below rely on these 8 +
  // 16 = 24 bytes.
  if (bytes.size() < kHeaderBytes || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
    return nullptr;
  const auto chunk = bytes.subspan(sizeof(kPngSignature));
  // Within the chunk, bytes 0 to 3 are the length, 4 to 7 the type, 8 to 11 the width and 12 to 15
  // the height.
  if (!std::equal(chunk.begin() + 4, chunk.begin() + 8, "IHDR")) return nullptr;
  const std::uint32_t width = ReadBigEndian(chunk.subspan(8));
  const std::uint32_t height = ReadBigEndian(chunk.subspan(12));
  // Checked before decoding, because a small file can announce a huge picture; 2048 by 2048
  // passes, 2049 by 1 does not.
  if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) return nullptr;
  return engine::Texture2D::Decode(bytes);
}

engine::Task<Texture> ServerShopItemTextureProvider::GetShopItemTexture(LiveOps::ShopItem item,
                                                                        engine::CancellationToken cancellationToken) {
  const auto url = ImageUrl(item);
  if (!url) co_return nullptr;
  constexpr int kMaxConcurrent = FileDownloader::FileDownloaderSettings{}.MaxConcurrentDownloads;
  // Local copies, because no member may be touched once the coroutine has suspended and the
  // provider may be gone.
  const std::shared_ptr<int> active = active_;
  const auto logger = logger_;
  engine::WebRequest request(*url);
  request.SetTimeoutSeconds(kTimeoutSeconds);
  request.SetMaxBodyBytes(kMaxImageBytes);
  try {
    co_await engine::WaitUntil([active] { return *active < kMaxConcurrent; }, cancellationToken);
    // Held to the end of the try block, so the slot is free again before the picture is decoded.
    const DownloadSlot slot(active);
    const engine::Task<> sent = request.SendWebRequest();
    // Polling, rather than awaiting the send, lets the cancellation token take part in the wait.
    co_await engine::WaitUntil([&request] { return request.isDone(); }, cancellationToken);
  } catch (const std::exception& failure) {
    Logging::Write(logger->Error(), std::string(failure.what()) + "\n");
  }
  Texture texture;
  // An exception caught above also leads here, with the request perhaps unfinished or never sent,
  // so both tests are needed.
  if (request.isDone() && request.result() == engine::WebRequestResult::Success) {
    const std::string& bytes = request.text();
    texture = DecodeGuarded(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  if (!texture)
    Logging::Write(logger->Warning(), "Failed to download image for Product ID {0} at {1}", item.shopOffer->productId,
                   *url);
  co_return texture;
}

engine::Task<Texture> CompositeShopItemTextureProvider::GetShopItemTexture(
    LiveOps::ShopItem item, engine::CancellationToken cancellationToken) {
  // Held here: the provider may end while a download is in flight.
  const auto providers = providers_;
  const auto cache = cache_;
  // The order of the list is the order of preference: a later provider is asked only after all
  // earlier ones gave null.
  for (const auto& provider : providers) {
    Texture texture = co_await provider->GetShopItemTexture(item, cancellationToken);
    if (!texture) continue;
    if (const auto url = ImageUrl(item)) cache->Add(*url, texture);
    co_return texture;
  }
  co_return nullptr;
}

}  // namespace Calmorren::Purchasing
