// A real HTTPS server on the loopback interface, with a certificate made on the spot.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lumbreck {

class HttpsServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    /// Keeps the client waiting until the server ends.
    bool never = false;
  };
  struct Request {
    /// The path with its query.
    std::string target;
    std::string language;
  };

  HttpsServer();
  ~HttpsServer();

  /// Makes this run's web requests trust the server's certificate.
  void trust() const;
  std::string address(const std::string& path = {}) const;
  /// What every path gets from now on.
  void answerWith(Answer answer);
  std::vector<Request> requests() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace lumbreck
