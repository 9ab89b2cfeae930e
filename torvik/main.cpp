/*
 * Passes torvik's parameters and the command line to the frame and returns its result as the exit
 * code.
 */
#include "frame/frame.h"
#include "torvik/program_params.h"

int main(int argc, char** argv) { return frame::run(torvik::program_params(), argc, argv); }
