#include "render/Video.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>


namespace render {
namespace {

// The last part of SDL to go shuts it down whole, with the session bus connection its video opens.
void quitWhenUnused() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

std::unique_ptr<Video> Video::start(Driver driver, std::string& why) {
    SDL_SetMainReady();
    if (driver == Driver::Dummy) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // A game that waits for a person does not keep the machine awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("SDL video: ") + SDL_GetError();
        quitWhenUnused();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        why = std::string("SDL_ttf: ") + TTF_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        quitWhenUnused();
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) {
        why = std::string("SDL_image: ") + IMG_GetError();
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        quitWhenUnused();
        return nullptr;
    }
    return std::unique_ptr<Video>(new Video(driver));
}

Video::~Video() {
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    quitWhenUnused();
}

}  // namespace render
