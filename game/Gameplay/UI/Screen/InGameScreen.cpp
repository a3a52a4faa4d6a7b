// The in-game screen's counters, pause button and pause block panel with its menu and question.
#include "Gameplay/UI/Screen/InGameScreen.h"

#include "Gameplay/Level/TimeLimit.h"
#include "Services/Data/GameSettings/GameSettings.h"
#include "Services/Events/EventBus.h"
#include "Services/Scenes/LevelTitle.h"
#include "Services/Scenes/SceneDataManagerUnique.h"
#include "engine/core/Time.h"

namespace Gameplay::UI::Screen {

namespace {
using namespace Services::Events;
}  // namespace

// Must run before the screen is first shown: Subscribe attaches to the buttons held at that moment
// and skips null ones, so a part set later would get no click listener. Ending on ShowMenuCard
// gives the panel its resting state, with the menu card on, the question card off and no way out
// asked about.
void InGameScreen::SetParts(const Parts& parts) {
    _gamePause = parts.GamePause;
    _pauseBlockPanel = parts.PauseBlockPanel;
    _unitsCounter = parts.UnitsCounter;
    _menuCard = parts.MenuCard;
    _menu = parts.Menu;
    _question = parts.Question;
    _settings = parts.Settings;
    _levelLabel = parts.LevelLabel;
    _clockLabel = parts.ClockLabel;
    ShowMenuCard();
}

// A new way out needs a case here, in ConfirmLabelOf and in OnClickConfirmLeave; one left out here
// gets an empty title.
const char* InGameScreen::QuestionOf(WayOut wayOut) {
    switch (wayOut) {
    case WayOut::RESTART: return "START AGAIN?";
    case WayOut::LEVEL_SELECT: return "GO TO THE LEVELS?";
    case WayOut::MAIN_MENU: return "GO TO THE MENU?";
    case WayOut::NONE: break;
    }
    return "";
}

const char* InGameScreen::ConfirmLabelOf(WayOut wayOut) {
    switch (wayOut) {
    case WayOut::RESTART: return "RESTART";
    case WayOut::LEVEL_SELECT: return "LEVELS";
    case WayOut::MAIN_MENU: return "MAIN MENU";
    case WayOut::NONE: break;
    }
    return "";
}

void InGameScreen::EnableMainElements(bool isActive) {
    if (_unitsCounter) _unitsCounter->GetGameObject().SetActive(isActive);
    if (_levelLabel) _levelLabel->GetGameObject().SetActive(isActive);
    // The clock label needs a running limit as well: before a listed level has started there is no
    // end time, and the label stays off even while the screen is shown. The pause block panel is
    // not switched here; it follows ChangeGamePauseEvent.
    if (_clockLabel) _clockLabel->GetGameObject().SetActive(isActive && _clockEndsAt.has_value());
    if (_gamePause) _gamePause->GetGameObject().SetActive(isActive);
}

void InGameScreen::EnablePauseBlockPanel(bool isActive) {
    if (_pauseBlockPanel) _pauseBlockPanel->SetActive(isActive);
}

void InGameScreen::OnChangeUnitsNumberHandler(const ChangeUnitsNumberEvent& evt) {
    if (_unitsCounter) _unitsCounter->UpdateCount(evt.Type, evt.Amount);
}

// Every pause opens on the menu, whatever the last one was left at.
void InGameScreen::OnChangeGamePauseHandler(const ChangeGamePauseEvent& evt) {
    // The cards are reset before the panel is switched, so a question left open by the last pause
    // is gone by the time the panel appears. This runs on resuming too, which also clears the way
    // out asked about.
    ShowMenuCard();
    EnablePauseBlockPanel(evt.IsPaused);
}

void InGameScreen::OnGameInitCompleteHandler(const GameInitCompleteEvent& evt) {
    const auto* scenes = Services::Scenes::SceneDataManagerUnique::Instance();
    // The label is written for any scene once the scene manager exists, while the clock below also
    // needs the game settings and a scene that is on the level list.
    if (_levelLabel && scenes) _levelLabel->SetText(Services::Scenes::LevelTitle::Of(scenes->Config(), evt.SceneName));
    const auto* settings = Services::Data::GameSettings::GameSettings::Instance();
    const bool isListed = scenes && Services::Scenes::LevelTitle::Position(scenes->Config(), evt.SceneName);
    if (!settings || !isListed) return;
    // The end is kept as a point in game time rather than as a running count, so nothing has to be
    // subtracted each frame. With a limit of 480 seconds and a start at 12, the end is 492, and at
    // 13 there are 479 seconds left.
    _clockEndsAt = Engine::Time::Now() + settings->GameProcessConfig().DecisionSettings.TimeLimit;
    // No remaining time has been written yet for this level, so the next OnFrame goes past its
    // check for an unchanged second.
    _clockShown = -1;
    if (_clockLabel) _clockLabel->GetGameObject().SetActive(true);
}

std::string InGameScreen::ClockText(float secondsLeft) {
    return "MOST UNITS WINS IN " + Level::TimeLimit::Face(secondsLeft);
}

void InGameScreen::OnFrame() {
    if (!_clockEndsAt || !_clockLabel) return;
    const float secondsLeft = *_clockEndsAt - Engine::Time::Now();
    const int shown = Level::TimeLimit::ShownSeconds(secondsLeft);
    // Most frames fall within the second already shown and end here, before any string is built.
    if (shown == _clockShown) return;
    _clockShown = shown;
    const std::string text = ClockText(secondsLeft);
    // After a restart of the clock the label may already bear this very text, in which case it is
    // left alone.
    if (_clockLabel->GetText() != text) _clockLabel->SetText(text);
}

// Serves both the pause button and the menu's Resume. It only raises the request; the panel
// changes when ChangeGamePauseEvent comes back, so the screen never shows a pause the game has not
// announced.
void InGameScreen::OnClickPause() { EventBus<PressPauseEvent>::RaiseRegistrationInfo({}); }

void InGameScreen::OnClickRestart() { Ask(WayOut::RESTART); }
void InGameScreen::OnClickLevelSelect() { Ask(WayOut::LEVEL_SELECT); }
void InGameScreen::OnClickMainMenu() { Ask(WayOut::MAIN_MENU); }

void InGameScreen::OnClickSettings() {
    // The card goes away before the event is raised, so that if the panel were closed during the
    // raise, OnSettingsClosed would still have the last word and the card would be back.
    if (_menuCard) _menuCard->SetActive(false);
    EventBus<PressSettingsEvent>::RaiseRegistrationInfo({});
}

void InGameScreen::OnSettingsClosed() { ShowMenuCard(); }

void InGameScreen::Ask(WayOut wayOut) {
    // Kept for OnClickConfirmLeave, since one confirm button serves all three questions. A tap on
    // Restart stores RESTART, titles the card "START AGAIN?" and labels the button "RESTART";
    // confirming then raises PressRestartEvent.
    _askedWayOut = wayOut;
    if (_question.Title) _question.Title->SetText(QuestionOf(wayOut));
    if (_question.Confirm)
        if (auto* label = _question.Confirm->GetGameObject().GetComponentInChildren<Engine::Text>())
            label->SetText(ConfirmLabelOf(wayOut));
    if (_menuCard) _menuCard->SetActive(false);
    if (_question.Card) _question.Card->SetActive(true);
}

// Leaving takes the confirm button out of play, as on the lose screen; the scene change resumes
// the clock.
void InGameScreen::OnClickConfirmLeave() {
    // The way out is not reset here, so if the scene load fails and the base class gives the
    // button back, the same question still stands and can be confirmed again. With NONE there is
    // nothing to leave for, and the press does nothing.
    switch (_askedWayOut) {
    case WayOut::RESTART: RaisePressOnce<PressRestartEvent>(_question.Confirm); break;
    case WayOut::LEVEL_SELECT: RaisePressOnce<PressLevelSelectEvent>(_question.Confirm); break;
    case WayOut::MAIN_MENU: RaisePressOnce<PressMainMenuEvent>(_question.Confirm); break;
    case WayOut::NONE: break;
    }
}

void InGameScreen::OnClickStay() { ShowMenuCard(); }

// The one way back to the menu, shared by SetParts, a change of pause, the STAY button and the
// closing of the settings. It sets both cards and the way out together, so AskedWayOut is NONE
// whenever the menu card is on. The panel around the cards is left as it is.
void InGameScreen::ShowMenuCard() {
    _askedWayOut = WayOut::NONE;
    if (_question.Card) _question.Card->SetActive(false);
    if (_menuCard) _menuCard->SetActive(true);
}

// Called by Show through its isSubscribed check. Each listener added here has its removal in
// Unsubscribe, and a new one must be put in both, or it would outlive the hiding of the screen.
void InGameScreen::Subscribe() {
    EventBus<ChangeUnitsNumberEvent>::AddListener(this, &InGameScreen::OnChangeUnitsNumberHandler);
    EventBus<ChangeGamePauseEvent>::AddListener(this, &InGameScreen::OnChangeGamePauseHandler);
    // The last argument asks for an event raised before this listener was attached, as the notice
    // banner does for early notices, so a screen shown after the level has started still gets its
    // title and clock.
    EventBus<GameInitCompleteEvent>::AddListener(this, &InGameScreen::OnGameInitCompleteHandler, true);
    if (_gamePause) _gamePause->Click.Add(this, &InGameScreen::OnClickPause);
    if (_menu.Resume) _menu.Resume->Click.Add(this, &InGameScreen::OnClickPause);
    if (_menu.Restart) _menu.Restart->Click.Add(this, &InGameScreen::OnClickRestart);
    if (_menu.LevelSelect) _menu.LevelSelect->Click.Add(this, &InGameScreen::OnClickLevelSelect);
    if (_menu.Settings) _menu.Settings->Click.Add(this, &InGameScreen::OnClickSettings);
    if (_menu.MainMenu) _menu.MainMenu->Click.Add(this, &InGameScreen::OnClickMainMenu);
    if (_question.Confirm) _question.Confirm->Click.Add(this, &InGameScreen::OnClickConfirmLeave);
    if (_question.Stay) _question.Stay->Click.Add(this, &InGameScreen::OnClickStay);
    if (_settings) _settings->ClosedEvent().Add(this, &InGameScreen::OnSettingsClosed);
}

// Mirrors Subscribe entry by entry, with the same object and method for each. The parts must still
// be the ones Subscribe saw, since the removal goes through the same references.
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
    if (_question.Confirm) _question.Confirm->Click.Remove(this, &InGameScreen::OnClickConfirmLeave);
    if (_question.Stay) _question.Stay->Click.Remove(this, &InGameScreen::OnClickStay);
    if (_settings) _settings->ClosedEvent().Remove(this, &InGameScreen::OnSettingsClosed);
}

}  // namespace Gameplay::UI::Screen
