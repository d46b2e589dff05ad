/*
 * Asks the service for the post list and publishes the parsed posts on the response signal; an
 * unreadable answer ends in fail().
 */
#include "gameWall/GameWallCommands.h"

#include "log/Log.h"

namespace com::tarnwickgames::gameWall {

void GameWallCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    gameWallService = in.get<IGameWallService>();
    getGameWallListResponseSignal = in.get<GetGameWallListResponseSignal>();
}

void GameWallCommand::execute(std::string request, int m_requiredCount) {
    // The feed is always asked from its start; a longer one is a larger count.
    await(
        gameWallService->GetGameWallData(request, 0, m_requiredCount),
        [this](const common::v2::ServiceResponse& r) {
            std::string why;
            // A value that is not an object parses to an empty list, so it still dispatches, with
            // no posts.
            auto list = GameWallListData::fromJson(r.responseData.value(), &why);
            if (!list) {
                logging::error("the game wall's posts could not be read: " + why);
                fail();
                // Leaves before the dispatch, which would dereference an empty optional.
                return;
            }
            getGameWallListResponseSignal->dispatch(list->PostsData);
        },
        {}, {.checkSessionExpiry = false, .spinner = true});
}

}  // namespace com::tarnwickgames::gameWall
