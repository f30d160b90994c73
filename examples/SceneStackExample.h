#pragma once

// Pushes, changes and pops a few scenes with animated transitions on a scene manager, printing the stack
// and every notification frame by frame.
void RunSceneStackExample();
