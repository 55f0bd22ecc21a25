#pragma once

// The glasses' take-off gesture and the basic panels' close gesture: `temp` is the slot of the
// last distinct press and `click` counts the presses on it. Press returns true on the second
// press in a row on the same slot, and the count starts again.
struct DoublePress {
    int click = 0;
    int temp = 0;

    bool Press(int selected) {
        if (selected == temp) {
            ++click;
            if (click < 2) return false;
            click = 0;
            return true;
        }
        temp = selected;
        if (click == 1) click = 0;
        ++click;
        return false;
    }
};
