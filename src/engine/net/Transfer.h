#pragma once

#include "engine/net/Web.h"

#include <curl/curl.h>

// The inside of Web.h; nothing else includes this.
namespace rivet {

/// The open connections. It must outlive its transfers.
class TransferPool {
public:
  TransferPool();
  TransferPool(const TransferPool&) = delete;
  TransferPool& operator=(const TransferPool&) = delete;
  ~TransferPool();

  /// Does whatever can be done without waiting.
  void advance();

private:
  friend class Transfer;
  CURLM* multi_;
};

/// Destroying it abandons the transfer.
class Transfer {
public:
  Transfer(TransferPool& pool, WebRequest request);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  bool finished() const { return finished_; }
  const WebReply& reply() const { return reply_; }

private:
  friend class TransferPool;

  template <class T> void set(CURLoption option, T value) { curl_easy_setopt(easy_, option, value); }
  void setLimits();
  /// Empty, or why the transfer cannot be made.
  std::string setTrust();
  void setContent();
  static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
  void finish(CURLcode result);

  TransferPool& pool_;
  CURL* easy_;
  WebRequest request_;
  WebReply reply_;
  bool finished_ = false;
};

} // namespace rivet
