#pragma once

namespace engine {

// Key codes as the game compares them (the letter A is 124); the host maps its own
// keys onto these. Values between the named ones belong to keys nobody uses here.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_ESCAPE = 6,
    KEY_BACK = KEY_ESCAPE,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_RETURN = 10,
    KEY_MENU = 18,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
    KEY_SPACE = 59,
    KEY_0 = 76, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
    KEY_A = 124, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
    KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
    KEY_ENTER = 164,
    KEY_PLAY = 165,
};

}  // namespace engine
