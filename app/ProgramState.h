#pragma once

// Puts every application-wide variable of every subsystem back to its starting value.
void ResetProgramState();

// Ties the subsystems to the views (calendar/Overlays.h): their sources, hooks and overlays, in the order
// the views paint them. Done once per process, by the program's start and by the tests' and benchmarks'
// mains alike; a second call changes nothing. ResetProgramState leaves it as it is.
void ConnectSubsystems();
