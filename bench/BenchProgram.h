#pragma once

// Runs the benchmarks given on the command line against a program of their own: offscreen, in a temporary
// program folder with the shipped files, at a fixed moment, with boxes that answer themselves and a
// recording printer.
int runBenchmarks(int argc, char** argv);
