#pragma once

struct LaunchToken;
class QWidget;

// Brings a window of ours forward for a second start, with that start's launcher token where
// the window system takes one: on Wayland the xdg-activation token (Qt's Wayland plugin takes it
// from the environment for the next activation), under X11 the startup id, which the window
// then carries, whose time the activation gives, and whose launch is said to be complete.
// Without a token the window is activated as any.
void activateWithToken(QWidget *window, const LaunchToken &token);
