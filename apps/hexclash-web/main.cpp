// The browser build's entry: hands the game's frames to the browser's animation frame, which set
// it up and play it. main returns at once; the game lives on with the page. A game that cannot
// start says why in one error line on the console.
#include "BrowserGame.h"

#include "engine/platform/web/BrowserFrameLoop.h"

#include <exception>
#include <iostream>
#include <memory>

int main() {
    try {
        auto game = std::make_shared<BrowserGame>();
        Engine::BrowserFrameLoop::Start([game] { return game->PlayFrame(); });
    } catch (const std::exception& error) {
        std::cerr << "Error: hexclash cannot start: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
