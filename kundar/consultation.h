// One consultation: find the breed, show the verdict, forget the answers.
#pragma once

namespace kundar {

// Always succeeds.
bool do_consulting();

}  // namespace kundar
