/*
 * Fetches a text through a component made for that one request, and shows it off with a button
 * that logs the reply.
 */
#include "debug/examples/DownloadManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/immediate/Immediate.h"
#include "engine/net/Web.h"

namespace rivet {

DownloadManager& DownloadManager::InitWithUrl(std::string url, Callback callback) {
  auto& manager = scenes().main().addChild("_DownloadManager").add<DownloadManager>();
  manager.GetUrl(std::move(url), std::move(callback));
  return manager;
}

void DownloadManager::GetUrl(std::string url, Callback callback) {
  sendRequest(*this, {.url = std::move(url)}, [this, callback](const WebReply& reply) {
    // An ok reply with an empty body is logged too and leaves the component in place. Otherwise
    // the callback, if there is one, runs before `destroy`.
    if (reply.body.empty())
      return logWarning("{}", reply.ok() ? "The reply is empty" : reply.error);
    if (callback)
      callback(reply.body);
    destroy();
  });
}

void DownloadManagerExample::onUpdate() {
  if (immediate::button(immediate::area(10, 10, 100, 75), "Start"))
    DownloadManager::InitWithUrl(url, [](const std::string& text) { logInfo("Downloaded = {}", text); });
}

} // namespace rivet
