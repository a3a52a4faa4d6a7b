// The in-game screen's counters, pause button and pause block panel.
#include "Gameplay/UI/Screen/InGameScreen.h"

#include "Services/Events/EventBus.h"

namespace Gameplay::UI::Screen {

namespace {
using namespace Services::Events;
} // namespace

void InGameScreen::SetParts(const Parts& parts) {
    _gamePause = parts.GamePause;
    _pauseBlockPanel = parts.PauseBlockPanel;
    _unitsCounter = parts.UnitsCounter;
}

void InGameScreen::EnableMainElements(bool isActive) {
    if (_unitsCounter) _unitsCounter->GetGameObject().SetActive(isActive);
    if (_gamePause) _gamePause->GetGameObject().SetActive(isActive);
}

void InGameScreen::EnablePauseBlockPanel(bool isActive) {
    if (_pauseBlockPanel) _pauseBlockPanel->SetActive(isActive);
}

void InGameScreen::OnChangeUnitsNumberHandler(const ChangeUnitsNumberEvent& evt) {
    if (_unitsCounter) _unitsCounter->UpdateCount(evt.Type, evt.Amount);
}

void InGameScreen::OnChangeGamePauseHandler(const ChangeGamePauseEvent& evt) { EnablePauseBlockPanel(evt.IsPaused); }

void InGameScreen::OnClickPause() { EventBus<PressPauseEvent>::RaiseRegistrationInfo({}); }

void InGameScreen::Subscribe() {
    EventBus<ChangeUnitsNumberEvent>::AddListener(this, &InGameScreen::OnChangeUnitsNumberHandler);
    EventBus<ChangeGamePauseEvent>::AddListener(this, &InGameScreen::OnChangeGamePauseHandler);
    if (_gamePause) _gamePause->Click.Add(this, &InGameScreen::OnClickPause);
}

void InGameScreen::Unsubscribe() {
    EventBus<ChangeUnitsNumberEvent>::RemoveListener(this, &InGameScreen::OnChangeUnitsNumberHandler);
    EventBus<ChangeGamePauseEvent>::RemoveListener(this, &InGameScreen::OnChangeGamePauseHandler);
    if (_gamePause) _gamePause->Click.Remove(this, &InGameScreen::OnClickPause);
}

} // namespace Gameplay::UI::Screen
