/*
 * Keeps a list of requests and answers them from a poll that runs as a world system. send() only
 * adds a job and starts its transfer; poll() drops jobs whose owner is gone, advances the pool,
 * and calls back for those that are done. fetch() builds on this by waiting, frame by frame, for
 * its own callback.
 */
#include "engine/net/Web.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Transfer.h"

#include <list>

namespace rivet {
namespace {

/// Moves all transfers on once a frame.
class Network : public Tracked {
public:
  Network() { world().system(System::Network).add(this, &Network::poll); }

  void send(const Tracked& owner, WebRequest request, std::function<void(const WebReply&)> onReply) {
    Job& job = jobs_.emplace_back(Job{owner, std::move(onReply)});
    // The job stays without a transfer, so poll() reports the missing address later, through the
    // same callback as any other failure.
    if (request.url.empty())
      return;
    if (!pool_)
      pool_.emplace();
    job.transfer = std::make_unique<Transfer>(*pool_, std::move(request));
  }

  std::size_t pending() const { return jobs_.size(); }

private:
  struct Job {
    Handle<const Tracked> owner;
    std::function<void(const WebReply&)> onReply;
    /// Null when there was no address.
    std::unique_ptr<Transfer> transfer;
  };

  void poll() {
    // Erasing the job destroys its Transfer, which abandons the connection.
    jobs_.remove_if([](const Job& job) { return !job.owner; });
    if (pool_ && !jobs_.empty())
      pool_->advance();

    // Set apart first, because a callback may send more.
    std::list<Job> finished;
    // The iterator steps on before the splice, which moves its node into the other list.
    for (auto next = jobs_.begin(); next != jobs_.end();)
      if (const auto job = next++; !job->transfer || job->transfer->finished())
        finished.splice(finished.end(), jobs_, job);
    // The owner is checked again because an earlier callback in this loop may have destroyed it.
    for (const Job& job : finished)
      if (job.owner)
        job.onReply(job.transfer ? job.transfer->reply() : WebReply{.error = "No address is set"});
  }

  // Declared before jobs_, so that it is destroyed after the transfers that refer to it.
  std::optional<TransferPool> pool_;
  std::list<Job> jobs_;
};

} // namespace

void sendRequest(const Tracked& owner, WebRequest request, std::function<void(const WebReply&)> onReply) {
  service<Network>().send(owner, std::move(request), std::move(onReply));
}

Routine fetch(const WebRequest& request, WebReply& reply) {
  // It dies with the routine, and takes the transfer along.
  struct Waiter : Tracked {
    bool answered = false;
  } waiter;
  // The references hold because the callback runs only while waiter exists; `reply` must live as
  // long as the routine.
  sendRequest(waiter, request, [&waiter, &reply](const WebReply& answer) {
    reply = answer;
    waiter.answered = true;
  });
  while (!waiter.answered)
    co_await nextFrame();
}

std::size_t pendingRequests() { return service<Network>().pending(); }

} // namespace rivet
