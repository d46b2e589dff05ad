/*
 * Sends requests exactly at the size limits and just beyond them, and checks that the larger ones
 * get a TOOLARGE answer without reaching a handler. One registered handler counts its calls and
 * writes each attribute name into the state, so a request that slipped through would show in the
 * counter, in the "kept" section or in the size of the data folder. The request at the limits has
 * to go first: it proves that the handler works and sets the size the later ones are measured
 * against.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BackendFixture.h"
#include "localbackend/RequestLimits.h"
#include "log/Log.h"

using backend::Request;
using localbackend::RequestLimits;

namespace {

// Adds up the regular files directly in the folder; subfolders are neither entered nor counted.
std::uintmax_t storedBytes(const std::filesystem::path& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    return total;
}

}  // namespace

class RequestLimitsTest : public BackendFixture {};

TEST_F(RequestLimitsTest, ARequestBeyondABoundIsRefusedBeforeAnyHandlerAndNothingIsStored) {
    int handled = 0;
    server->registerEvent(
        "Keep",
        [&](localbackend::EventContext& ctx) {
            ++handled;
            // One entry for each distinct attribute name, so the size of "kept" tells how many
            // attributes were handled.
            for (const auto& a : ctx.request().attributes) ctx.state()["kept"][a.name] = 1;
            return localbackend::answer::script();
        },
        localbackend::Access::Anyone);
    startClient();
    const std::string name(RequestLimits::maxNameBytes, 'n');
    const std::string value(RequestLimits::maxValueBytes, 'v');
    // At every bound the request passes.
    Request atBounds = Request::event("Keep").with(name, value);
    // Starts at 1 because the longest name already takes one place, which brings the request to
    // exactly maxAttributes.
    for (std::size_t i = 1; i < RequestLimits::maxAttributes; ++i) atBounds.with("a" + std::to_string(i), 1);
    EXPECT_FALSE(call(atBounds).hasErrors());
    ASSERT_EQ(handled, 1);
    // Measured after the accepted request, so its own record does not count as growth.
    const auto before = storedBytes(serverFolder.path());

    const struct {
        const char* what;
        // A function instead of a finished request, so each large one is built only when its case
        // runs.
        std::function<Request()> make;
    } cases[] = {
        {"a long attribute name", [&] { return Request::event("Keep").with(name + "n", 1); }},
        {"a name of several MiB", [&] { return Request::event("Keep").with(std::string(8 << 20, 'x'), 1); }},
        {"a long value", [&] { return Request::event("Keep").with("deck", value + "v"); }},
        {"too many attributes",
         [&] {
             Request r = Request::event("Keep");
             // The `<=` makes one attribute more than the limit.
             for (std::size_t i = 0; i <= RequestLimits::maxAttributes; ++i) r.with("a" + std::to_string(i), 1);
             return r;
         }},
        {"too much in all",
         [&] {
             Request r = Request::event("Keep");
             // Each of the five values is at its own limit and would pass alone; only their sum is
             // too much.
             for (int i = 0; i < 5; ++i) r.with("v" + std::to_string(i), value);
             return r;
         }},
        {"a long event key", [&] { return Request::event(std::string(RequestLimits::maxFieldBytes + 1, 'K')); }},
        {"a long user name",
         [&] { return Request::authentication(std::string(RequestLimits::maxFieldBytes + 1, 'u'), "pass"); }},
        {"a long password",
         [&] { return Request::registration("ida", std::string(RequestLimits::maxFieldBytes + 1, 'p'), "ida"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logging::Capture capture;
        Request request = c.make();
        request.markDurable();
        const auto answer = call(std::move(request));
        ASSERT_TRUE(answer.hasErrors());
        EXPECT_EQ(answer.errorData().getString("request"), "TOOLARGE");
        EXPECT_FALSE(answer.errorData().getString("reason").value_or("").empty());
        EXPECT_TRUE(capture.mentions("refused"));
        for (const auto& entry : capture.entries()) EXPECT_LT(entry.text.size(), 1000u) << "the oversized part is never logged";
    }
    // Still the one call from the request at the limits.
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(server->state()["kept"].size(), RequestLimits::maxAttributes);
    // The 64 KiB leave room for ordinary writes, yet storing the 8 MiB name would go far beyond
    // them.
    EXPECT_LT(storedBytes(serverFolder.path()), before + 64 * 1024) << "refused requests leave no record";
}
