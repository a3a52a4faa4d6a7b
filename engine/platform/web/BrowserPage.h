#pragma once
// The page the game runs in: the query parameters of its address (how a link or a test picks the
// scene to open), its visibility, and its clock since the page began loading. The canvas itself
// is SDL's: a high-DPI aware, resizable SDL window sizes its backing store by the device pixel
// ratio and follows the size the page's style gives the canvas, re-reading the ratio when the
// page is zoomed or moved to another screen.
//
// Back (the browser's button, a phone's Back gesture) is the game's while it runs: the page keeps
// one entry of the history of its own on top, made at the player's first touch, click or key (a
// browser's Back skips entries made before the person did anything on the page), so Back pops it
// instead of leaving. The game takes each such Back once a frame and either keeps it (the entry
// is put back on top) or lets the page leave as Back would have.
#include <functional>
#include <optional>
#include <string>

struct EmscriptenVisibilityChangeEvent;

namespace Engine {

class BrowserPage {
public:
    BrowserPage() = default;
    // Stops listening (SDL's own listener for the event goes with it: drop the page after the window).
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // The value of `name` in the address's query ("?scene=Level_01&trace"): empty for a bare
    // name, nullopt when absent.
    static std::optional<std::string> QueryParameter(const std::string& name);
    // Milliseconds since the page began loading (navigation start), the download included.
    static double MillisecondsSinceLoadStart();
    static double DevicePixelRatio();
    // The game's first picture is drawn: the page's splash makes way for the canvas.
    static void ShowGame();
    // The game cannot go on: the splash comes back with `message` and a Retry button.
    static void ShowFailure(const std::string& message);
    // The file the page's loader fetched for the game to open (a replay), with its name; none
    // when the address asked for none.
    struct HandedFile {
        std::string Name;
        std::string Bytes;
    };
    static std::optional<HandedFile> HandedOverFile();

    // Starts keeping the history entry (idempotent).
    static void TakeOverBack();
    // How many times Back was pressed since the last call.
    static int TakeBackPresses();
    // After a Back taken: the game went back a screen, so the entry is put back on top.
    static void KeepBackEntry();
    // After a Back taken: the game has no screen to go back to, so the page goes back too.
    static void LeaveBack();

    // Called at once when the tab is hidden (true) or shown again (false): the animation frames
    // stop while it is hidden, so the next frame would come too late to react. Set it once the
    // SDL window stands: setting up the window drops every visibility listener of the document.
    void OnVisibilityChange(std::function<void(bool hidden)> handler);

private:
    static int HandleVisibilityChange(int eventType, const EmscriptenVisibilityChangeEvent* event, void* page);

    std::function<void(bool)> _onVisibilityChange;
};

}  // namespace Engine
