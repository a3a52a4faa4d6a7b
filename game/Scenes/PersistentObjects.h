#pragma once
// The objects that live for the whole run: GameSettings with the root configuration, the
// level-sequence manager with the level list, the loading screen and the notice banner. The boot scene places them
// first; every other scene places copies too, so that any scene can be started on its own. Copies
// made while the originals live remove themselves. Building them also makes sure the World knows
// the game's sounds and plays them as the player's settings say.
#include "Gameplay/UI/Notice/NoticeBanner.h"
#include "Scenes/GameContent.h"
#include "Services/Scenes/LoadingScreen/LoadingScreenView.h"

namespace Scenes {

class PersistentObjects {
public:
    static constexpr int LOADING_SCREEN_SORT_ORDER = 1000;  // above every other canvas
    static constexpr int NOTICE_SORT_ORDER = 1100;          // above the loading screen too

    static void Build(const GameContent& content);
    // The loading screen object alone, idle with its canvas hidden.
    static Services::Scenes::LoadingScreen::LoadingScreenView& BuildLoadingScreen();
    // The notice banner alone, idle with its canvas hidden.
    static Gameplay::UI::Notice::NoticeBanner& BuildNoticeBanner();
};

}  // namespace Scenes
