/*
 * Turns a row of the network's answer into a player's score and fetches that player's picture.
 * `LoadImage` puts a temporary download object into the main scene, stores the decoded picture in
 * the row and then announces the row.
 */
#include "services/social/FBUserScore.h"

#include "engine/core/Scenes.h"
#include "engine/net/Encoding.h"
#include "engine/net/Json.h"
#include "engine/render/Bitmap.h"
#include "platform/ServiceSettings.h"
#include "services/social/FBManager.h"

#include <fmt/core.h>

namespace rivet {

void FBUserScore::WWWTextureDownload::LoadImage(const std::string& address, std::function<void(Picture)> onLoaded) {
  sendRequest(*this, platform::serviceRequest(address), [this, onLoaded = std::move(onLoaded)](const WebReply& reply) {
    object().destroy();
    if (auto picture = reply.ok() ? Bitmap::decode(reply.body) : std::nullopt)
      onLoaded(std::make_shared<const Bitmap>(std::move(*picture)));
  });
}

// Missing fields become empty text or 0, so an incomplete row still constructs. The application's
// id and name are not read here.
FBUserScore::FBUserScore(const Json& row)
    : UserID(row["user"]["id"].text().value_or("")), UserName(row["user"]["name"].text().value_or("")),
      Score(row["score"].integer().value_or(0)) {}

bool FBUserScore::isMe() const { return UserID == FBManager::UserId(); }

std::string FBUserScore::ToString() const { return fmt::format("id:{0} name:{1} score:{2}", UserID, UserName, Score); }

// For the id 42 the path is "/42/picture?width=100&height=100". The id is escaped, so that its
// characters cannot alter the path.
std::string FBUserScore::GetProfileUrl() const {
  return platform::addressOf(platform::serviceSettings().addresses.socialGraph,
                             fmt::format("/{0}/picture?width={1}&height={2}", escapeUrl(UserID), imgWidth, imgHeight));
}

void FBUserScore::LoadImage() {
  auto& download = scenes().main().addChild("download_img").add<WWWTextureDownload>();
  // The callback shares ownership, so the row outlives the download even if the tables forget it.
  // The row must already belong to a `shared_ptr`.
  download.LoadImage(GetProfileUrl(), [row = shared_from_this()](Picture picture) {
    // Stored before the event, because listeners read the picture from the row.
    row->image = std::move(picture);
    FBManager::OnUserImageLoaded()(row);
  });
}

} // namespace rivet
