/*
 * Hands the command line and RegisterShowcase to RunProgram and returns its result.
 */
#include "app/program.h"
#include "support/showcase.h"

int main(int argc, char** argv) { return lw::RunProgram(argc, argv, lw::test::RegisterShowcase); }
