// The in-game screen's counters, pause button and pause block panel.
#include "Gameplay/UI/Screen/InGameScreen.h"

#include "Services/Events/EventBus.h"
#include "Services/Scenes/LevelTitle.h"
#include "Services/Scenes/SceneDataManagerUnique.h"

namespace Gameplay::UI::Screen {

namespace {
using namespace Services::Events;
}  // namespace

// Button clicks go out as events on the bus, and events coming back from the bus change what is
// shown, so the screen holds no pause state or unit count of its own. SetParts has to run before
// Subscribe: a reference that is empty at that moment gets no click listener. Subscribe and
// Unsubscribe work on the stored references and mirror each other pair for pair. An empty part is
// passed over wherever it is used.
void InGameScreen::SetParts(const Parts& parts) {
    _gamePause = parts.GamePause;
    _pauseBlockPanel = parts.PauseBlockPanel;
    _unitsCounter = parts.UnitsCounter;
    _menu = parts.Menu;
    _levelLabel = parts.LevelLabel;
}

// Each part is tested on its own, so a screen without one of them still switches the others. The
// pause block panel is not touched here; it has its own switch in EnablePauseBlockPanel.
void InGameScreen::EnableMainElements(bool isActive) {
    if (_unitsCounter) _unitsCounter->GetGameObject().SetActive(isActive);
    if (_levelLabel) _levelLabel->GetGameObject().SetActive(isActive);
    if (_gamePause) _gamePause->GetGameObject().SetActive(isActive);
}

void InGameScreen::EnablePauseBlockPanel(bool isActive) {
    if (_pauseBlockPanel) _pauseBlockPanel->SetActive(isActive);
}

void InGameScreen::OnChangeUnitsNumberHandler(const ChangeUnitsNumberEvent& evt) {
    if (_unitsCounter) _unitsCounter->UpdateCount(evt.Type, evt.Amount);
}

// The panel takes the state carried by the event instead of flipping its own, so the same event
// arriving twice leaves it as it was.
void InGameScreen::OnChangeGamePauseHandler(const ChangeGamePauseEvent& evt) { EnablePauseBlockPanel(evt.IsPaused); }

void InGameScreen::OnGameInitCompleteHandler(const GameInitCompleteEvent& evt) {
    const auto* scenes = Services::Scenes::SceneDataManagerUnique::Instance();
    // Without a scene manager there is no level list to name the scene from, and the label keeps
    // the text it had.
    if (_levelLabel && scenes) _levelLabel->SetText(Services::Scenes::LevelTitle::Of(scenes->Config(), evt.SceneName));
}

// Serves both the pause button and Resume. The event carries no wanted state, and the panel does
// not change here but when ChangeGamePauseEvent arrives.
void InGameScreen::OnClickPause() { EventBus<PressPauseEvent>::RaiseRegistrationInfo({}); }

// Leaving the level from the pause menu takes its button out of play, as on the lose screen; the
// scene change resumes the clock. Settings open over the menu and come back to it.
void InGameScreen::OnClickRestart() { RaisePressOnce<PressRestartEvent>(_menu.Restart); }
void InGameScreen::OnClickLevelSelect() { RaisePressOnce<PressLevelSelectEvent>(_menu.LevelSelect); }
void InGameScreen::OnClickMainMenu() { RaisePressOnce<PressMainMenuEvent>(_menu.MainMenu); }
// Raised directly and not through RaisePressOnce, because the player comes back to this menu and
// must be able to press the button again.
void InGameScreen::OnClickSettings() { EventBus<PressSettingsEvent>::RaiseRegistrationInfo({}); }

void InGameScreen::Subscribe() {
    EventBus<ChangeUnitsNumberEvent>::AddListener(this, &InGameScreen::OnChangeUnitsNumberHandler);
    EventBus<ChangeGamePauseEvent>::AddListener(this, &InGameScreen::OnChangeGamePauseHandler);
    // The extra true is the flag LevelSummaryView also passes to receive an event raised before it
    // was listening. With it the label is filled even when the level's init completed before this
    // screen subscribed.
    EventBus<GameInitCompleteEvent>::AddListener(this, &InGameScreen::OnGameInitCompleteHandler, true);
    if (_gamePause) _gamePause->Click.Add(this, &InGameScreen::OnClickPause);
    if (_menu.Resume) _menu.Resume->Click.Add(this, &InGameScreen::OnClickPause);
    if (_menu.Restart) _menu.Restart->Click.Add(this, &InGameScreen::OnClickRestart);
    if (_menu.LevelSelect) _menu.LevelSelect->Click.Add(this, &InGameScreen::OnClickLevelSelect);
    if (_menu.Settings) _menu.Settings->Click.Add(this, &InGameScreen::OnClickSettings);
    if (_menu.MainMenu) _menu.MainMenu->Click.Add(this, &InGameScreen::OnClickMainMenu);
}

// Each removal names the same object and handler as its Add. A listener added in Subscribe needs
// its line here too, or it stays registered after the screen stops listening.
void InGameScreen::Unsubscribe() {
    EventBus<ChangeUnitsNumberEvent>::RemoveListener(this, &InGameScreen::OnChangeUnitsNumberHandler);
    EventBus<ChangeGamePauseEvent>::RemoveListener(this, &InGameScreen::OnChangeGamePauseHandler);
    EventBus<GameInitCompleteEvent>::RemoveListener(this, &InGameScreen::OnGameInitCompleteHandler);
    if (_gamePause) _gamePause->Click.Remove(this, &InGameScreen::OnClickPause);
    if (_menu.Resume) _menu.Resume->Click.Remove(this, &InGameScreen::OnClickPause);
    if (_menu.Restart) _menu.Restart->Click.Remove(this, &InGameScreen::OnClickRestart);
    if (_menu.LevelSelect) _menu.LevelSelect->Click.Remove(this, &InGameScreen::OnClickLevelSelect);
    if (_menu.Settings) _menu.Settings->Click.Remove(this, &InGameScreen::OnClickSettings);
    if (_menu.MainMenu) _menu.MainMenu->Click.Remove(this, &InGameScreen::OnClickMainMenu);
}

}  // namespace Gameplay::UI::Screen
