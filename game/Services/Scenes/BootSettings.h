#pragma once
// What every boot loader does when the application starts: fix the frame rate (60, no vertical
// sync) and print the start banner with the settings read back.
namespace Services::Scenes {

class BootSettings {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int VSYNC_COUNT = 0;

    static void Apply();
};

}  // namespace Services::Scenes
