/*
 * Drives a command derived from BackendCommand from a dispatched signal to its answer, against a
 * fake transport that the test answers by hand. A signal starts EchoCommand, which sends through
 * EchoService and waits; once the transport has an answer and a frame has run, one of two
 * callbacks writes a line to the shared journal. The tests read that journal, the transport's sent
 * list, and the recorded splashes and canvases. The last test needs no context and checks how a
 * response becomes a ServiceResponse.
 */
#include "common/BackendCommand.h"

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using common::v2::FailureDocument;
using common::v2::ServiceResponse;
using common::v2::ServiceStatus;

struct AskSignal : ioc::Signal<std::string> {};

// A service of the second generation with one request.
class IEchoService : public common::v2::IBaseService {
public:
    virtual common::v2::ResponsePromise Echo(const std::string& text) = 0;
};
class EchoService : public common::v2::BaseService<IEchoService> {
public:
    common::v2::ResponsePromise Echo(const std::string& text) override {
        return send(backend::Request::event("Echo").with("text", text));
    }
};

// Lives at namespace scope because the commands are made by the binder and the tests hold no
// pointer to them. The order of its lines is the order in which the callbacks ran.
std::vector<std::string> journal;

class EchoCommand : public common::BackendCommand<AskSignal> {
public:
    void inject(ioc::Injector& in) override {
        // The base takes its own dependencies here, so an override has to pass the injector on
        // before adding its own.
        BackendCommand::inject(in);
        service_ = in.get<IEchoService>();
    }
    void execute(std::string text) override {
        // Both callbacks capture the text by value, since they run after execute has returned. The
        // failure line ends in ":null" only if the response carried no document, which lets the
        // tests tell a lost send from an answered error.
        await(
            service_->Echo(text),
            [text](const ServiceResponse& r) { journal.push_back(text + ":" + r.responseData.getString("echo").value_or("?")); },
            [text](const ServiceResponse& r) { journal.push_back(text + ":failed" + (r.responseData.isNull() ? ":null" : "")); });
    }

private:
    std::shared_ptr<IEchoService> service_;
};

class EchoContext : public ioc::Context {
protected:
    void mapBindings() override {
        injectionBinder().bind<IEchoService>().to<EchoService>().toSingleton();
        // Being a singleton, the signal that ask() fetches on each call is the same object.
        injectionBinder().bind<AskSignal>().toSingleton();
        commandBinder().bind<AskSignal>().to<EchoCommand>();
    }
};

class BackendCommandTest : public testsupport::RootFixture {
protected:
    BackendCommandTest() : RootFixture(true) {
        // The journal outlives a test, so lines from the one before must go first.
        journal.clear();
        module = ioc::makeContext<EchoContext>();
    }
    void ask(const std::string& text) { module->injectionBinder().get<AskSignal>()->dispatch(text); }
    const backend::Request& request(std::size_t i) { return transport->sent().at(i); }
    std::unique_ptr<EchoContext> module;
};

TEST_F(BackendCommandTest, EachCommandTakesItsOwnAnswerWhateverTheOrder) {
    ask("first");
    ask("second");
    frames(1);
    ASSERT_EQ(transport->sent().size(), 2u);
    EXPECT_TRUE(request(0).durable);
    EXPECT_EQ(request(0).attributes.getString("gameCode"), "Cricket");
    // The second request is answered first. Were answers matched by arrival, "first" would get
    // "two"; matching by request id gives second:two, then first:one.
    transport->answerScript(request(1).id, {{"echo", "two"}});
    transport->answerScript(request(0).id, {{"echo", "one"}});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:two", "first:one"}));
    EXPECT_EQ(root().commandBinder().runningCount() + module->commandBinder().runningCount(), 0u);
    // Spinner shown per request and hidden per answer.
    EXPECT_EQ(std::count(splashes.begin(), splashes.end(), Splash{spalsh::SplashType::Spinner, false}), 2);
}

TEST_F(BackendCommandTest, FailedSendEndsTheCommandAsFailWithNoData) {
    logging::Capture log;
    // Must be set before ask(), as it applies to the next send.
    transport->failNextSend();
    ask("lost");
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"lost:failed:null"}));
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));
    EXPECT_EQ(module->commandBinder().runningCount(), 0u);
    EXPECT_TRUE(canvases.empty());
}

TEST_F(BackendCommandTest, NotAuthorizedOpensTheSessionExpiredPanelOtherFailuresDoNot) {
    ask("expired");
    ask("refused");
    frames(1);
    transport->answerError(request(0).id, {{"authentication", "NOTAUTHORIZED"}});
    transport->answerError(request(1).id, {{"reason", "busy"}});
    frames(1);
    // Two requests failed but one panel opened, so the error text decides and not the failure
    // itself.
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0], std::make_pair(mainmenu::v2::CanvasType::SessionExpired, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"expired:failed", "refused:failed"}));
}

// One response holds both documents and the other has an empty script object. ScriptDataIfAny
// takes the script where it has content and otherwise falls back to the error, so emptyScript
// yields e = 2.
TEST(FailureDocument, PicksTheDocumentFixedForTheRequest) {
    backend::Response withScript("a", backend::Document(nlohmann::json{{"scriptData", {{"Response", "failure"}}},
                                                                       {"error", {{"e", 1}}}}));
    backend::Response emptyScript("b", backend::Document(nlohmann::json{{"scriptData", nlohmann::json::object()},
                                                                        {"error", {{"e", 2}}}}));
    using common::v2::toServiceResponse;
    EXPECT_EQ(toServiceResponse(withScript, FailureDocument::ErrorData).responseData.getInt("e"), 1);
    EXPECT_EQ(toServiceResponse(withScript, FailureDocument::ScriptData).responseData.getString("Response"), "failure");
    EXPECT_EQ(toServiceResponse(withScript, FailureDocument::ScriptDataIfAny).responseData.getString("Response"),
              "failure");
    EXPECT_EQ(toServiceResponse(emptyScript, FailureDocument::ScriptDataIfAny).responseData.getInt("e"), 2);
    EXPECT_EQ(toServiceResponse(withScript, FailureDocument::ErrorData).status, ServiceStatus::Fail);
}

}  // namespace
