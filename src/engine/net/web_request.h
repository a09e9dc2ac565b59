// Web requests that never hold up a frame.
//
//     const WebRequest request = WebRequest::get(address, {.timeoutSeconds = 15});
//     co_await finished(request);
//     if (request.response().succeeded()) ...
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/sequence.h"

namespace lumbreck {

struct WebOptions {
  /// Of the whole request, by the wall clock; 0 is no limit.
  float timeoutSeconds = 0;
  std::vector<std::pair<std::string, std::string>> headers;
  std::size_t largestBodyBytes = std::size_t{16} << 20;
};

struct WebResponse {
  std::string body;
  /// Why it failed: no connection, an untrusted certificate, an HTTP error, the time or the size limit.
  std::string error;

  bool succeeded() const { return error.empty(); }
};

/// One GET, on a thread of its own, with certificates checked. Destroying it cancels it, so a request that a sequence
/// holds ends with that sequence's owner.
class WebRequest {
 public:
  /// Anything but an http or https address, an empty one too, fails at once without a connection.
  static WebRequest get(const std::string& address, WebOptions options = {});
  /// For this run, trusts the certificates in that file in place of the system's.
  static void trustOnly(std::string certificateFile);

  WebRequest(WebRequest&&) noexcept;
  ~WebRequest();

  bool isDone() const;
  /// Only once it is done.
  const WebResponse& response() const;

 private:
  struct Transfer;

  WebRequest();

  std::unique_ptr<Transfer> transfer_;
};

[[nodiscard]] Wait finished(const WebRequest& request);

}  // namespace lumbreck
