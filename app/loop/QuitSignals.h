// SPDX-License-Identifier: MIT
#pragma once

// SIGTERM and SIGINT end a game the way closing its window does: the frame loop stops after the
// current frame and the run finishes normally (dumps, the last save, status 0). A second signal
// while it finishes ends the process at once, as it would have without this.
void CatchQuitSignals();

// Whether a quit signal arrived since CatchQuitSignals.
bool QuitRequested();
