#pragma once

// Sets up the kit, builds and wires the long-lived objects and runs the frame loop.
// Returns -1 when the kit cannot start, 0 after a normal end.
int WinMain();
