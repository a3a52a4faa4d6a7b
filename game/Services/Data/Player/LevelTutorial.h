#pragma once
// The tutorial flags in the preference store: started, and done. A flag counts as set only when
// its stored value is exactly 1.
namespace Services::Data::Player {

class LevelTutorial {
public:
    void GameTutorialCompleted() const;
    bool IsTutorialCompleted() const;
    void GameTutorialStart() const;
    bool IsTutorialStarted() const;
};

}  // namespace Services::Data::Player
