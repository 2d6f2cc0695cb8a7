#pragma once

// Teaches the accessibility layer two roles Qt cannot tell by itself: a
// ClickableLabel is a link (named by its text, opened by its press action),
// and a top-level window built on a plain QWidget is a window named by its
// title rather than a bare pane. Safe to call any number of times.
void installAccessibleRoles();
