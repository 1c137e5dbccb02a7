#pragma once

// Whether a printer is there, asked once per run (the answer is PrinterAvailable in base/ShellState.h).

// Asks the printer now and keeps the answer.
void CheckForPrinter();
// The probe's answer, probing on the first call that needs it; what the probe answered is kept for the run.
bool PrinterIsAvailable();
