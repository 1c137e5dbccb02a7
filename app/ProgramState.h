#pragma once

// Puts every application-wide variable of every subsystem back to its starting value.
void ResetProgramState();
