#pragma once
// The base of the level's four screens. A screen attaches its listeners exactly while it is shown:
// Show subscribes once and switches the main element on, Hide unsubscribes once and switches it
// off, so showing a shown screen or hiding a hidden one attaches or detaches nothing twice.
// Everything else under a screen stays as Init left it.
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Gameplay::UI::Screen {

class GameScreen : public Engine::Component {
public:
    // Deactivates every direct child of the screen's object.
    virtual void Init();
    virtual void EnableMainElements(bool isActive) = 0;
    // Detaches the listeners if they are attached (the screen still counts as shown).
    virtual void Clear();
    virtual void Hide();
    virtual void Show();

    bool IsSubscribed() const { return isSubscribed; }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    void DisableAllChildElements();

    // What a press button does: take the button out of play and raise `Press`. The scene change
    // that answers the press replaces the screen; should that load fail, the button is given
    // back, so the player can try again.
    template <typename Press>
    void RaisePressOnce(const Engine::Ref<Engine::Button>& button) {
        if (button) button->SetInteractable(false);
        _pressedButton = button;
        StopAwaitingLoad();
        Services::Events::EventBus<Services::Events::SceneLoadFailedEvent>::AddListener(this,
                                                                                        &GameScreen::OnSceneLoadFailed);
        Services::Events::EventBus<Press>::RaiseRegistrationInfo(Press{});
    }

    bool isSubscribed = false;

private:
    void OnSceneLoadFailed(const Services::Events::SceneLoadFailedEvent& evt);
    void StopAwaitingLoad();

    Engine::Ref<Engine::Button> _pressedButton;  // the button whose press is being answered
};

}  // namespace Gameplay::UI::Screen
