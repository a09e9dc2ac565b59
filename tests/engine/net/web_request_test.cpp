/*
 * Sends requests to an HTTPS server that belongs to the fixture, and checks which answers get
 * through and how failures are reported. Requests run on their own while the test polls isDone().
 * A test first decides whether the server is trusted and how it answers, then fetches, then looks
 * at the response and at what the server received.
 */
#include "engine/net/web_request.h"

#include <unistd.h>

#include "support/engine_test.h"
#include "support/https_server.h"

namespace lumbreck {
namespace {

class WebRequestTest : public EngineTest {
 protected:
  static WebResponse fetch(const std::string& address, WebOptions options = {}) {
    const WebRequest request = WebRequest::get(address, std::move(options));
    while (!request.isDone()) ::usleep(1000);
    return request.response();
  }

  HttpsServer server;
};

TEST_F(WebRequestTest, OnlyATrustedServerIsHeard) {
  server.answerWith({.body = "hello"});
  EXPECT_NE(fetch(server.address("/a")).error.find("certificate"), std::string::npos);
  // The refusal comes before any request is sent, which is why the accepted one below is found at
  // index 0.
  EXPECT_TRUE(server.requests().empty());

  server.trust();
  const WebResponse response = fetch(server.address("/a?b=1"), {.headers = {{"Accept-Language", "en"}}});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "hello");
  EXPECT_EQ(server.requests().at(0).target, "/a?b=1");
  EXPECT_EQ(server.requests().at(0).language, "en");
}

TEST_F(WebRequestTest, BadAnswersAreFailuresWithNoBody) {
  server.trust();
  // Each error is a fragment looked for in the message. The second body has 100,000 bytes against
  // a limit of 50,000, and the third answer never comes, so the 0.2 second timeout ends it.
  const struct {
    HttpsServer::Answer answer;
    WebOptions options;
    const char* error;
  } cases[] = {
      {{.body = "gone", .status = 404}, {}, "404"},
      {{.body = std::string(100'000, 'x')}, {.largestBodyBytes = 50'000}, "too large"},
      {{.never = true}, {.timeoutSeconds = 0.2f}, "time"},
  };
  for (const auto& [answer, options, error] : cases) {
    server.answerWith(answer);
    const WebResponse response = fetch(server.address("/"), options);
    EXPECT_NE(response.error.find(error), std::string::npos) << response.error;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(WebRequestTest, WhatIsNoWebAddressFailsAtOnce) {
  for (const char* address : {"", "file:///etc/hostname"}) {
    const WebRequest request = WebRequest::get(address);
    // Asked without any waiting: the request has to be finished by the time get() returns.
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.response().succeeded());
  }
}

TEST_F(WebRequestTest, ARequestThatIsNeverAnsweredEndsWithItsOwner) {
  server.trust();
  server.answerWith({.never = true});
  {
    // Waits until the server has seen the request, so that the scope ends with a transfer really
    // under way.
    const WebRequest request = WebRequest::get(server.address("/"));
    while (server.requests().empty()) ::usleep(1000);
    EXPECT_FALSE(request.isDone());
  }
  engine.emplace();  // waits for the transfer's thread, and so would hang if that went on
}

}  // namespace
}  // namespace lumbreck
