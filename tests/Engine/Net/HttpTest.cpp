/*
 * Drives HttpRequest against local files and a small test server, comparing body, failure, status
 * and progress. A request starts when it is constructed and is answered while frames pass, so the
 * tests step or await before they look.
 */
#include "Engine/Net/Http.h"

#include "Support/NetworkTest.h"

using namespace Engine;

namespace {

using HttpGet = NetworkTest;

TEST_F(HttpGet, AFileAddressIsLiteralAndAnsweredOnALaterFrame) {
    // The space, # and %25 belong to the file's name; decoding them or cutting at the # would miss
    // the file.
    const std::string file = Folder.Write("My Song #1 100%25.txt", "la");
    HttpRequest found("file:///" + file), missing("file://" + file + "x"), folder("file://" + Folder.Path().string());
    EXPECT_FALSE(found.IsDone());

    Step();

    EXPECT_EQ(found.Body(), "la");
    EXPECT_TRUE(missing.Failed());
    EXPECT_TRUE(folder.Failed());
}

TEST_F(HttpGet, OnlyAWholeSuccessfulAnswerHasABody) {
    Server.Answer("/ok", Reply::Ok("hello"));
    Server.Answer("/moved", Reply::With(302, "elsewhere", "Location: /ok\r\n"));
    // Cut takes bytes off the end, so 3 of the promised 5 arrive and the answer counts as failed.
    Server.Answer("/cut", Reply::Ok("hello").Cut(2));
    Server.Answer("/garbage", Reply{"\x01\x02 no protocol"});
    // A server must not be able to redirect a request to a file on the local disk.
    Server.Answer("/local",
                  Reply::With(302, "", "Location: file://" + Folder.Write("secret", "key").string() + "\r\n"));

    const std::pair<std::string, std::string> cases[] = {
        {Server.Url() + "/ok", "hello"},
        {Server.Url() + "/moved", "hello"},
        {Server.Url() + "/cut", ""},
        {Server.Url() + "/garbage", ""},
        {Server.Url() + "/local", ""},
        {Server.Url() + "/missing", ""},
        {"/no/host", ""},
        {fmt::format("http://127.0.0.1:{}/", TestServer::FreePort()), ""},
    };
    for (const auto& [url, body] : cases) {
        const HttpRequest request(url);
        Await([&] { return request.IsDone(); });
        EXPECT_EQ(request.Body(), body) << url;
        // Each case without a body is a failure too, so the one column of expectations serves both
        // checks.
        EXPECT_EQ(request.Failed(), body.empty()) << url;
    }
}

TEST_F(HttpGet, AnAbortedRequestKeepsItsStatusAndFreesTheClock) {
    Server.Answer("/slow", Reply::Ok("12345678").Cut(6, true));
    HttpRequest request(Server.Url() + "/slow");
    Await([&] { return request.ReceivedBytes() > 0; });
    // Two of eight bytes came before the reply stalled: 2 / 8 = 0.25.
    EXPECT_EQ(request.Progress(), 0.25f);
    EXPECT_TRUE(Http::Busy());

    request.Abort();

    EXPECT_TRUE(request.IsDone() && request.Failed());
    // The status line had arrived before the abort and stays readable afterwards.
    EXPECT_EQ(request.Status(), 200);
    EXPECT_FALSE(Http::Busy());
}

}  // namespace
