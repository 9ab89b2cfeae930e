/*
 * Starts the frame with kundar's parameters and returns its exit status.
 */
#include "frame/frame.h"
#include "kundar/program_params.h"

int main(int argc, char** argv) { return frame::run(kundar::program_params(), argc, argv); }
