#pragma once

// Runs a few tweens on an actor and on widgets at 30 frames per second and prints their values.
void RunTweenExample();
