/*
 * Checks the HTTP client against a real server on the loopback interface: which certificates and
 * hosts it accepts, and which requests it gives up on with an HttpError. The tests look for a
 * phrase in the error text, so a request that fails for the wrong reason does not pass.
 */
#include "host/curl_client.h"

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Host {
namespace {

using Services::HttpError;
using Services::HttpMessage;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Curl = Testing::EngineTest;

TEST_F(Curl, TrustsOnlyAKnownCertificateForTheRightHost) {
    const auto certificate = dataFolder.Path() / "server.pem";
    Testing::LoopbackServer server(certificate);
    // Same server and port under another host name: rfind finds the last colon, so the substring
    // is the port with its colon, such as ":8443".
    const std::string otherName = "https://localhost" + server.Url().substr(server.Url().rfind(':'));

    EXPECT_THAT([&] { CurlClient().Send({.url = server.Url()}); }, ThrowsMessage<HttpError>(HasSubstr("certificate")));
    CurlClient trusting(certificate);
    EXPECT_THAT([&] { trusting.Send({.url = otherName}); }, ThrowsMessage<HttpError>(HasSubstr("host name")));
    // Both refusals must come before the request goes out, so the server has seen nothing until
    // the accepted one below.
    EXPECT_TRUE(server.Received("/").empty());
    EXPECT_EQ(trusting.Send({.url = server.Url()}).body, "SS");
}

TEST_F(Curl, RefusesWhatIsUnsafeTooLongOrTooSlow) {
    Testing::LoopbackServer server;
    server.Hold("/slow");
    CurlClient client;
    // The keys are the phrases expected in the errors. The reply is the two bytes "SS", so a limit
    // of 1 is exceeded, while the limit of 2 after the loop is just enough. That last call also
    // shows that the client still works after four failures.
    for (const auto& [cause, message] : std::map<std::string, HttpMessage>{
             {"not supported", {.url = "file:///dev/null"}},
             {"line break", {.url = server.Url(), .headers = {{"Game-Id", "a\r\nOther: b"}}}},
             {"longer than 1 ", {.url = server.Url(), .maxReplyBytes = 1}},
             {"timed out", {.url = server.Url() + "/slow", .timeout = Engine::TimeSpan::FromSeconds(0.1)}},
         }) {
        EXPECT_THAT([&] { client.Send(message); }, ThrowsMessage<HttpError>(HasSubstr(cause)));
    }
    EXPECT_EQ(client.Send({.url = server.Url(), .maxReplyBytes = 2}).body, "SS");
}

}  // namespace
}  // namespace Host
