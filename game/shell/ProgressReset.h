// SPDX-License-Identifier: MIT
#pragma once

// "Reset progress" from the settings card. The request opens the loading scene, and the reset
// itself happens there, after the level's scene is gone (whatever it wrote on the way out is
// forgotten too) and before anything reads the progress again, so the player lands on level 1's
// start screen. The store forgets everything in one transaction, or nothing when the disk
// refuses (one error line). The sound and music switches are kept, and the settings file
// (volumes, fullscreen, the window's place) is never touched.
class ProgressReset {
public:
    static void Request();
    // Called by the loading scene before it reads the level to open.
    static void ApplyPending();
    static bool pending() { return pending_; }

private:
    static inline bool pending_ = false;
};
