/*
 * Runs the program with the game's own scenes and returns its exit code.
 */
#include "app/program.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) { return lw::RunProgram(argc, argv, lw::RegisterScenes); }
