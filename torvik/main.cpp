#include "frame/frame.h"

int main(int argc, char** argv) { return frame::run(argc, argv); }
