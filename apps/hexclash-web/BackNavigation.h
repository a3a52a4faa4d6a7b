#pragma once
// What Back (the browser's button, a phone's Back gesture) does in the game: it goes back one
// screen, as a person expects of a phone's app, and leaves the page only from the title screen.
//   - a question on screen ("leave the level?") is answered "stay";
//   - the settings panel and the level select go back to where they were opened from;
//   - in a level or the tutorial it opens the pause menu, and from the pause menu it resumes;
//     on the win and lose screens it goes to the main menu;
//   - from the main menu it leaves the page.
// The buttons are pressed as a click on them would, so Back does exactly what the screen's own
// button does.
class BackNavigation {
public:
    // Whether the game went back a screen (in a level, always); false when the page should leave.
    static bool GoBack();

private:
    static bool Press(const char* press);
    static bool InLevel();
};
